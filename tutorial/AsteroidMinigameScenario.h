#pragma once

#include "engine/core/Handle.h"
#include "tutorial/ScenarioBase.h"

class MissionPopup;

// The first space mission: once it starts in the mission popup, the hand flies in and taps above the popup's
// centre, showing that the minigame is played by tapping. A player who started a mission before passes at once.
class AsteroidMinigameScenario : public ScenarioBase {
  ENGINE_COMPONENT(AsteroidMinigameScenario, "Tutorial.AsteroidMinigameScenario")

 public:
  static constexpr float GlideSeconds = 1.f;
  static constexpr int Presses = 15;
  static constexpr float PressSpeed = 5.f;
  static constexpr float OffsetX = 50.f;
  static constexpr float OffsetY = 100.f;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::AsteroidMinigame; }
  bool TryToActivateTutorialScenario() override;

  bool IsInLesson() const { return inLesson; }

 protected:
  void StopOwnListening() override;

 private:
  void PopupsChanged();
  void MissionStarted();
  void Lesson();
  void CompleteEnd();
  void EarlyEnd();
  void StopListeningToMission();

  engine::Handle<MissionPopup> missionPopup;
  bool inLesson = false;
};
