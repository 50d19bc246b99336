/*
 * Waits for a mission popup, follows it until its mission starts, then plays a lesson with the
 * tutorial hand: glide in, tap, glide out, finish. Control moves through event listeners and the
 * hand's callbacks, so activation itself just sets up the waiting. The popup's NoEvent cuts the
 * lesson short. The inLesson flag ties the paths together: late callbacks check it, so the end is
 * reported once.
 */
#include "tutorial/AsteroidMinigameScenario.h"

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupSystem.h"
#include "planets/missions/MissionPopup.h"
#include "tutorial/TutorialHand.h"

namespace {

// Without progress data this is false, so the scenario waits instead of passing.
bool FirstMissionStarted() { return PlayerData::DataProgress && PlayerData::DataProgress->HasStartedFistMission(); }

}  // namespace

// Returns false on both paths: the lesson is either passed already or still waiting. RaiseStarted
// comes later, from MissionStarted.
bool AsteroidMinigameScenario::TryToActivateTutorialScenario() {
  if (FirstMissionStarted()) {
    RaiseFinished();
    return false;
  }
  ListenToPopups([this] { PopupsChanged(); });
  return false;
}

void AsteroidMinigameScenario::PopupsChanged() {
  const IPopupController* popups = PopupSystem::Instance();
  MissionPopup* popup = popups ? popups->GetActivePopup<MissionPopup>() : nullptr;
  // The popup already followed is skipped, or it would get a second listener. A different one
  // replaces it after the old listener is removed.
  if (!popup || popup == missionPopup.get()) return;
  StopListeningToMission();
  missionPopup = engine::Handle<MissionPopup>(popup);
  popup->MissionStartedEvent.add(this, [this] { MissionStarted(); });
}

void AsteroidMinigameScenario::StopListeningToMission() {
  if (MissionPopup* popup = missionPopup.get()) popup->MissionStartedEvent.remove_all_of(this);
}

void AsteroidMinigameScenario::MissionStarted() {
  // Comes first so that popup changes during the lesson cannot replace missionPopup.
  StopListeningToPopups();
  StopListeningToMission();
  RaiseStarted();
  Lesson();
}

void AsteroidMinigameScenario::Lesson() {
  MissionPopup* popup = missionPopup.get();
  TutorialHand* hand = tutorialHand.get();
  // Must be set before the branch without a hand, because CompleteEnd returns at once when it is
  // false.
  inLesson = true;
  if (popup) popup->NoEvent.add(this, [this] { EarlyEnd(); });
  if (!hand) {
    CompleteEnd();
    return;
  }
  hand->SetEnableCanvas(true);
  hand->SetPosition(hand->GetFarPosition());
  // Stays at the origin if the popup or its rectangle is gone; the hand then goes to the bare
  // offset.
  engine::Vector2 at{};
  if (auto* rect = popup ? popup->game_object()->get_component<engine::RectTransform>() : nullptr) {
    const engine::Rect r = rect->screen_rect();
    at = {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The callbacks hold a handle, not `this`, so they can tell if the scenario is gone when the
  // hand arrives.
  engine::Handle<AsteroidMinigameScenario> self(this);
  hand->Move({at.x + OffsetX, at.y + OffsetY, 0}, GlideSeconds, false, [self] {
    TutorialHand* h = self ? self->tutorialHand.get() : nullptr;
    if (!h || !self->inLesson) return;
    h->Clicking(Presses, PressSpeed, [self] {
      if (self) self->CompleteEnd();
    });
  });
}

void AsteroidMinigameScenario::CompleteEnd() {
  if (!inLesson) return;
  if (MissionPopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
  TutorialHand* hand = tutorialHand.get();
  if (!hand) {
    inLesson = false;
    missionPopup = {};
    RaiseFinished();
    return;
  }
  const engine::Vector2 away = hand->GetFarPosition();
  engine::Handle<AsteroidMinigameScenario> self(this);
  // The lesson counts as running until the hand has left, so the finish is raised here and not
  // when the tapping ends.
  hand->Move({away.x, away.y, 0}, GlideSeconds, false, [self] {
    if (!self || !self->inLesson) return;
    if (TutorialHand* h = self->tutorialHand.get()) h->Show(false);
    self->inLesson = false;
    self->missionPopup = {};
    self->RaiseFinished();
  });
}

void AsteroidMinigameScenario::EarlyEnd() {
  if (!inLesson) return;
  // Cleared before the hand is stopped, so a callback that still arrives does nothing.
  inLesson = false;
  if (MissionPopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
  if (TutorialHand* hand = tutorialHand.get()) {
    hand->StopMove();
    hand->StopClicking();
    hand->Show(false);
    hand->SetPosition(hand->GetFarPosition());
  }
  missionPopup = {};
  RaiseFinished();
}

void AsteroidMinigameScenario::StopOwnListening() {
  StopListeningToMission();
  if (MissionPopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
}
