#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

class TabButtonSpript;

// A world's tap-boost side tab: offers the boost (a video for 90 s of four-fold taps), counts the boost down while
// it runs, and keeps out of sight during the pause before the next offer.
class X2ClickIndicator : public engine::Component {
  ENGINE_COMPONENT(X2ClickIndicator, "GameEventSystem.GameEvents.X2ClickIndicator")

 public:
  static constexpr float ShownX = 50;
  static constexpr float HiddenX = -100;
  static constexpr float HighlightFadeTime = 1.15f;
  static constexpr float IconPulseScale = 0.85f;
  static constexpr float IconPulseTime = 1;

  // The tab built in code on the left edge of parent (the world's HUD).
  static X2ClickIndicator* Create(engine::RectTransform& parent, TypeGameEvent type, float y);

  TypeGameEvent typeGameEvent = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::GameObject> timerContainer;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::GameObject> diamondShinesContainer;
  engine::Handle<engine::GameObject> glareContainer;
  engine::Handle<engine::ui::Image> activeBG;
  engine::Handle<TabButtonSpript> tabButton;
  engine::Handle<engine::RectTransform> icon;

  // The world controller's start.
  void Init();
  void RefreshX2State();
  void RefreshIndicatorVisible();
  // The world opens (true) or closes (false).
  void RefreshIndicatorVisible(bool isOpenPlanet);
  // The tab's tap.
  void OpenX2ClickPopup();

  bool IsX2ClickEffect() const { return isX2ClickEffect; }
  bool CanShowIndicator() const { return canShowIndicator; }
  bool IsHighlightRunning() const { return highlighting; }

  void update() override;
  void on_destroy() override;

 private:
  void StopHighlight();
  bool TabShown() const;

  engine::Tween activeBGAnim;
  engine::Tween iconAnim;
  bool highlighting = false;
  bool isX2ClickEffect = false;
  bool canShowIndicator = true;
  bool waitingForSpaceClose = false;
};
