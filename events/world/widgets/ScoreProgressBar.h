#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

class BaseGameEventDataWrapper;

// A world's season score on its way to the full reward: a bar that fills toward the reward planet, both glowing
// once it is full. A tap on it tells when the season ends.
class ScoreProgressBar : public engine::Component {
  ENGINE_COMPONENT(ScoreProgressBar, "GameEventSystem.GameEvents.ScoreProgressBar")

 public:
  static constexpr float PlanetPulseScale = 1.4f;
  static constexpr float PlanetPulseTime = 1;
  static constexpr float PlanetGlowGrowTime = 0.8f;

  // The bar built in code under parent (the world's HUD), with its score text; Init follows from the controller.
  static ScoreProgressBar* Create(engine::RectTransform& parent, TypeGameEvent type, engine::Vector2 position);

  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Slider> scalingProgressBar;
  engine::Handle<engine::GameObject> progressGlow;
  engine::Handle<engine::GameObject> planetGlow;
  engine::Handle<engine::RectTransform> planetImage;
  engine::Handle<engine::RectTransform> planetGlowRect;
  bool isShowedRewardAnimation = false;

  // The world controller's start: follows the world's score.
  void Init();
  // On every score change, and with 0 when the world opens.
  void UpdateValue(double deltaScore);
  // The bar's tap.
  void OpenInfoPopup();
  float GetProgress() const { return scalingProgressBar ? scalingProgressBar->value() : 0; }

  void on_destroy() override;

 private:
  BaseGameEventDataWrapper* Data() const;

  BaseGameEventDataWrapper* subscribed = nullptr;
  engine::Tween planetPulse;
  engine::Tween glowGrow;
};
