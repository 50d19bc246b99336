#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "tutorial/ITutorialScenario.h"

namespace engine {
class Transform;
}
class TutorialHand;

// A new player's first lesson: creature 0 on the paused board; the hand holds on the first bought box, then drags
// a faded copy of the box's creature onto creature 0. Once the popups after it close, the game resumes and pays
// 10000 coins. Nothing is saved from its start to its finish.
class MergeScenario : public engine::Component, public ITutorialScenario {
  ENGINE_COMPONENT(MergeScenario, "Tutorial.MergeScenario")

 public:
  static constexpr double RewardCoins = 10000;
  static constexpr float NarrativeDelay = 1.8f;

  engine::Handle<TutorialHand> tutorialHand;

  TypeTutorialScenario GetTypeTutorialScenario() const override { return TypeTutorialScenario::Merge; }
  bool TryToActivateTutorialScenario() override;

  bool IsDone() const { return done; }

  void on_destroy() override;

 private:
  void BoxAdded(engine::Transform* box);
  void BoxOpened();
  void CreatureShown();
  void PopupsChanged();
  void StopListening();

  bool done = false;
  bool listeningToPopups = false;
};
