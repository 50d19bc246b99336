#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BasePopup;
class TutorialHand;

// The idle hints: on the plain board, after a while without a touch, the hand taps the current region's ready egg
// indicator, or later the highest creature. A touch ends the creature hint, releasing the bubble ends the egg hint;
// a popup, the space map, a region change, a running lesson or an open event world ends both.
class ContextTutorialController : public engine::Component {
  ENGINE_COMPONENT(ContextTutorialController, "Tutorial.ContextTutorialController")

 public:
  enum class TypeContextTutorial { None = 0, BubbleIndicatorTap = 1, CreatureTap = 2 };

  static constexpr int EggHintSteps = 250;
  static constexpr int CreatureHintSteps = 500;
  static constexpr float FlyInSeconds = 1.f;
  static constexpr float FlyAwaySeconds = 0.6f;
  static constexpr float PressSpeed = 3.f;
  static constexpr float EggHandTurn = 90.f;

  engine::Handle<TutorialHand> tutorialHand;

  static ContextTutorialController* Instance() { return instance.get(); }

  // The upgrades shop closed after the first purchase of the region-2 bubbles: the egg hint at once.
  void FirstStartBubbleIndicatorTap(BasePopup* popup);
  // A lesson takes the hand: a running hint ends at once, without sending the hand away.
  void YieldToScenario();

  bool IsActive() const { return active; }
  TypeContextTutorial CurrentHint() const { return currentContextTutorial; }
  float Counter() const { return counter; }

  void start() override;
  void fixed_update() override;
  void on_destroy() override;

 private:
  bool Blocked() const;
  bool TryEggHint();
  bool TryCreatureHint();
  void StopAnyHint();
  // The player's own end of a hint: a touch for the creature, the bubble's release for the egg.
  void StopHint();
  void Clear();
  void SendAway();

  static inline engine::Handle<ContextTutorialController> instance;
  float counter = 0;
  bool active = false;
  TypeContextTutorial currentContextTutorial = TypeContextTutorial::None;
};
