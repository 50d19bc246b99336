/*
 * Watches a world's creature counts and switches its HUD between running and finished evolution.
 * Each change of the board's items runs CheckEvolution, which may open the ending popup and then
 * refreshes the panels. The wrapper is cached on waking, and later uses go through Data, which
 * yields it only while it is still the current one.
 */
#include "events/world/completion/CompliteEvolutionChecker.h"

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/completion/EventEndEventPopup.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->set_active(shown);
}
}  // namespace

EventDataWrapper* CompliteEvolutionChecker::Data() const {
  if (!data || !GameEventSystem::IsLoaded()) return nullptr;
  // The cached pointer is only compared, not dereferenced, so a replaced save yields null instead
  // of a stale object.
  return GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) == data ? data : nullptr;
}

void CompliteEvolutionChecker::awake() {
  data = GameEventSystem::IsLoaded() ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type) : nullptr;
  if (data) subscribe(data->OnAmountGameItemsChangedEvent, [this] { CheckEvolution(); });
  RefreshUI();
}

void CompliteEvolutionChecker::on_destroy() { data = nullptr; }

void CompliteEvolutionChecker::RefreshUI() {
  EventDataWrapper* world = Data();
  // Without a current wrapper the evolution counts as unfinished, and the amber panels show.
  const bool finished = world && world->IsEvolutionOnPlanetFinished();
  Show(amberValuePanel, !finished);
  Show(amberPerSecondPanel, !finished);
  Show(evolutionIsFinishedPanel, finished);
  Show(rebuildPlanetButton, finished);
}

void CompliteEvolutionChecker::CheckEvolution() {
  EventDataWrapper* world = Data();
  // Exactly one top-level creature is required, so a second one does not open the ending.
  if (world && world->IsEvolutionOnPlanetFinished() && world->GetCountCreatures(TopLevel) == 1) OpenEndEventPopup();
  RefreshUI();
}

void CompliteEvolutionChecker::OpenEndEventPopup() {
  EventDataWrapper* world = Data();
  // The flag set at the end of this method stops later item changes from paying and opening again.
  if (!world || world->IsShowCompliteEvolutionPopup()) return;
  if (const ISeasonManager* seasons = GameEventSystem::GetSeasonManager(type))
    if (const SeasonInfo* season = seasons->GetActualSeason())
      world->GetStatiscticDataSetter()->SetDwEventTimeAfterComplete(season->EndDate -
                                                                    TimeController::Instance().GetCurrentTime());
  const int completions = world->GetTimesOfCompletion();
  // Counts of 0 and 1 pay; from 2 on nothing is paid. EventEndEventPopup hides its diamond row at
  // the same boundary, so the two must change together.
  if (completions <= 1 && PlayerData::DataResources) {
    PlayerData::DataResources->AddMoney(FirstCompletionDiamonds, TypeMoney::Diamond, true);
    PlayerData::DataResources->AddDiamondsInSafe(FirstCompletionDiamonds);
  }
  // Comes after the payment, so the diamonds do not depend on the popup opening.
  EventEndEventPopup::Open(completions, type);
  world->SetShowCompliteEvolutionPopup(true);
}
