#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/widgets/PriorityNotification.h"
#include "kit/widgets/UINotification.h"

// A button of the bottom menu: active or resting, its badge, and the glowing pulse of a feature never used.
class MainMenuButton : public engine::Component {
  ENGINE_COMPONENT(MainMenuButton, "GuiScripts.MainMenuButton")

 public:
  // One pulse: 0.6 s up, a hold, 0.6 s down, every 1.5 s.
  static constexpr float PulseGrowTime = 0.6f;
  static constexpr float PulseShrinkDelay = 0.9f;
  static constexpr float PulseCycle = 1.5f;

  engine::Handle<engine::ui::Image> backImageOfButton;
  engine::Handle<engine::CanvasGroup> canvasGroupOfButton;
  std::optional<engine::Sprite> spriteOfActivatedButton;
  std::optional<engine::Sprite> spriteOfDisabledButton;
  std::optional<engine::Sprite> spriteOfShineButton;
  engine::Handle<UINotification> notification;
  engine::Handle<engine::GameObject> glowObject;
  engine::Handle<engine::GameObject> lockImage;
  float animationScale = 1.1f;
  // The resting scale, learnt the first time it is needed.
  engine::Vector3 defaultScale{0, 0, 0};

  // Repeating the last value does nothing; the first call always applies.
  void SetActivityOfButton(bool value);
  // Glow makes the button important and leaves the badge; any other priority goes to the badge with its text.
  void SetNotificationState(PriorityNotification priority, const std::string& value);
  void SetButtonAsImportantButton(bool value);
  void SetLockImage(bool value);

  bool IsImportant() const { return isSetAsImportantButtonLastValue; }
  bool IsActivity() const { return isSetAttentionLastValue; }

  void on_destroy() override;

 private:
  void Animate(bool value);
  void Pulse();
  void StopPulse();

  bool isSetAsImportantButtonAtFirstTime = false;
  bool isSetAsImportantButtonLastValue = false;
  bool isSetAttentionAtFirstTime = false;
  bool isSetAttentionLastValue = false;
  engine::Tween nextPulse;
};
