/*
 * Waits for a calm moment, points the hand at the highest creature and pays coins when the lesson
 * ends. Quick buy's deactivation and popup changes both lead to StartCheck, which drops both
 * listeners before it calls Lesson. Lesson flies the hand in, Arrived starts the tapping, and End
 * follows either an x2 tap or a popup change. `running` guards the later steps, so an arrival
 * after the end, or a second end, does nothing.
 */
#include "tutorial/TapTeachingScenario.h"

#include "board/Cat.h"
#include "core/PlayerData.h"
#include "core/data/TypeMoney.h"
#include "engine/core/Transform.h"
#include "kit/GuiEvents.h"
#include "kit/IMainScreen.h"
#include "tutorial/TutorialHand.h"

namespace {

PlayerStatisticDataWrapper* Statistics() { return PlayerData::DataStatistic.get(); }

}  // namespace

Cat* TapTeachingScenario::ChosenCreature() const { return chosen.get(); }

bool TapTeachingScenario::TryToActivateTutorialScenario() {
  // Removed first, so a repeated try does not leave two subscriptions.
  GuiEvents::QuickBuyDeactivatedEvent.remove_all_of(this);
  GuiEvents::QuickBuyDeactivatedEvent.add(this, [this] { StartCheck(); });
  ListenToPopups([this] { StartCheck(); });
  return false;
}

void TapTeachingScenario::StartCheck() {
  // The listeners stay on when this returns: 4 opened keeps waiting, 5 goes on.
  if (OpenedOnFirstPlanet() < OpenedOnFirstPlanetNeeded || AnyPopupOpen()) return;
  // With no creature on the board there is nothing to tap: it waits for a later moment.
  if (!HighestCreature()) return;
  GuiEvents::QuickBuyDeactivatedEvent.remove_all_of(this);
  StopListeningToPopups();
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, true);
  MenuTakesTouches(false);
  RaiseStarted();
  Lesson();
}

void TapTeachingScenario::Lesson() {
  running = true;
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, true);
  if (PlayerStatisticDataWrapper* statistics = Statistics()) statistics->x2TapCatEvent.add(this, [this] { End(); });
  Cat* cat = HighestCreature();
  chosen = engine::Handle<Cat>(cat);
  TutorialHand* hand = tutorialHand.get();
  if (!hand || !cat) return;
  // An idle hint may have switched the canvas off as it went.
  hand->SetEnableCanvas(true);
  // Move starts from the current position, so the far point has to be set before it.
  hand->SetPosition(hand->GetFarPosition());
  const engine::Vector2 above = TutorialHand::PointAbove(cat->transform()->position());
  engine::Handle<TapTeachingScenario> self(this);
  hand->Move({above.x, above.y, 0}, FlyInSeconds, false, [self] {
    if (self) self->Arrived();
  });
}

void TapTeachingScenario::Arrived() {
  if (!running) return;
  if (TutorialHand* hand = tutorialHand.get()) {
    hand->Clicking(-1, PressSpeed);
    // A creature that merged away leaves the hand where it is.
    if (Cat* cat = chosen.get()) hand->StartFollowing(cat->transform());
  }
  // Only from the arrival on does a popup change end the lesson; one during the flight is not
  // heard.
  ListenToPopups([this] { End(); });
}

void TapTeachingScenario::End() {
  if (!running) return;
  running = false;
  if (PlayerStatisticDataWrapper* statistics = Statistics()) statistics->x2TapCatEvent.remove_all_of(this);
  StopListeningToPopups();
  if (TutorialHand* hand = tutorialHand.get()) {
    // Following has to stop first, or fixed_update would keep pulling the hand back to the
    // creature.
    hand->StopFollowing();
    hand->StopMove();
    hand->StopClicking();
    const engine::Vector2 away = hand->GetFarPosition();
    hand->Move({away.x, away.y, 0}, FlyAwaySeconds, false);
  }
  IMainScreen* gui = IMainScreen::Instance();
  if (gui) gui->SetBlockOfMainCanvas(false, true);
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get())
    money->AddMoney(RewardCoins, TypeMoney::Coin, true);
  if (gui) gui->SetBlockOfMainCanvas(false, true);
  MenuTakesTouches(true);
  chosen = {};
  // Comes last because the controller may try the next scenario inside this call.
  RaiseFinished();
}

void TapTeachingScenario::MenuTakesTouches(bool value) {
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetMenuTakesTouches(value);
}

void TapTeachingScenario::StopOwnListening() {
  GuiEvents::QuickBuyDeactivatedEvent.remove_all_of(this);
  if (PlayerStatisticDataWrapper* statistics = Statistics()) statistics->x2TapCatEvent.remove_all_of(this);
}
