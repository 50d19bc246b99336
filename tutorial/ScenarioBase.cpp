/*
 * Gives the lessons shared queries about creatures and popups, and a wait built on the popup
 * count. Each scenario has one popup subscription at a time, which ListenToPopups replaces and
 * on_destroy drops.
 */
#include "tutorial/ScenarioBase.h"

#include <utility>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "kit/popups/PopupSystem.h"

namespace {

int OpenedOn(PlanetItemWrapper* planet) { return planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0; }

}  // namespace

int ScenarioBase::OpenedOnCurrentPlanet() { return OpenedOn(CurrentPlanet()); }

int ScenarioBase::OpenedOnFirstPlanet() {
  return OpenedOn(PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanetByIndex(0) : nullptr);
}

bool ScenarioBase::AnyPopupOpen() {
  const IPopupController* popups = PopupSystem::Instance();
  return popups && popups->GetAmountActivePopups() > 0;
}

Cat* ScenarioBase::HighestCreature() {
  GameController* game = GameController::Instance();
  CatController* cats = game ? game->catController.get() : nullptr;
  if (!cats) return nullptr;
  Cat* best = nullptr;
  for (Cat* cat : cats->GetAllActiveCats())
    if (!best || cat->GetId() >= best->GetId()) best = cat;
  return best;
}

void ScenarioBase::ListenToPopups(std::function<void()> onChange) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  // A new callback takes the place of the old one, so a scenario cannot wait for two things
  // through popups.
  popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
  popups->OnAmountActivePopupsChangingEvent().add(this, std::move(onChange));
}

void ScenarioBase::StopListeningToPopups() {
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
}

// The test runs only when the popup count changes, not at the call itself. With threshold 7 it
// passes at 8 opened creatures and no popup open.
void ScenarioBase::WaitForOpenedCreatures(int threshold, std::function<void()> then) {
  ListenToPopups([this, threshold, then = std::move(then)] {
    if (AnyPopupOpen() || OpenedOnCurrentPlanet() <= threshold) return;
    StopListeningToPopups();
    then();
  });
}

void ScenarioBase::on_destroy() {
  StopListeningToPopups();
  // The derived scenario drops its own subscriptions here.
  StopOwnListening();
}
