#include "tutorial/AsteroidMinigameScenario.h"

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialServices.h"
#include "ui/popups/BasePopup.h"

namespace {

bool FirstMissionStarted() { return PlayerData::DataProgress && PlayerData::DataProgress->HasStartedFistMission(); }

}  // namespace

bool AsteroidMinigameScenario::TryToActivateTutorialScenario() {
  if (FirstMissionStarted()) {
    RaiseFinished();
    return false;
  }
  ListenToPopups([this] { PopupsChanged(); });
  return false;
}

void AsteroidMinigameScenario::PopupsChanged() {
  BasePopup* popup = TutorialServices::GetOpenMissionPopup();
  if (!popup || popup == missionPopup.get()) return;
  StopListeningToMission();
  engine::Event<>* started = TutorialServices::MissionStartedEvent(popup);
  if (!started) return;
  missionPopup = engine::Handle<BasePopup>(popup);
  started->add(this, [this] { MissionStarted(); });
}

void AsteroidMinigameScenario::StopListeningToMission() {
  if (engine::Event<>* started = TutorialServices::MissionStartedEvent(missionPopup.get()))
    started->remove_all_of(this);
}

void AsteroidMinigameScenario::MissionStarted() {
  StopListeningToPopups();
  StopListeningToMission();
  RaiseStarted();
  Lesson();
}

void AsteroidMinigameScenario::Lesson() {
  BasePopup* popup = missionPopup.get();
  TutorialHand* hand = tutorialHand.get();
  inLesson = true;
  if (popup) popup->NoEvent.add(this, [this] { EarlyEnd(); });
  if (!hand) {
    CompleteEnd();
    return;
  }
  hand->SetEnableCanvas(true);
  hand->SetPosition(hand->GetFarPosition());
  engine::Vector2 at{};
  if (auto* rect = popup ? popup->game_object()->get_component<engine::RectTransform>() : nullptr) {
    const engine::Rect r = rect->screen_rect();
    at = {r.x + r.width / 2, r.y + r.height / 2};
  }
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
  if (BasePopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
  TutorialHand* hand = tutorialHand.get();
  if (!hand) {
    inLesson = false;
    missionPopup = {};
    RaiseFinished();
    return;
  }
  const engine::Vector2 away = hand->GetFarPosition();
  engine::Handle<AsteroidMinigameScenario> self(this);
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
  inLesson = false;
  if (BasePopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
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
  if (BasePopup* popup = missionPopup.get()) popup->NoEvent.remove_all_of(this);
}
