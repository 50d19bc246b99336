#pragma once

#include <string>

#include "core/data/TypeImprovement.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine

// A timer indicator of the main window (the capsule timer, the mutagen timer): a picture filling up with the
// whole seconds left beside it, or a "full" picture when nothing can come.
class IndicatorProgress : public engine::Component {
  ENGINE_COMPONENT(IndicatorProgress, "IndicatorProgress")

 public:
  engine::Handle<engine::GameObject> fullTextImage;
  engine::Handle<engine::ui::Image> filledCapsule;
  engine::Handle<engine::ui::Image> shineImage;
  engine::Handle<engine::Text> timeTextImage;
  engine::Handle<engine::GameObject> timerGameObject;
  // The capsule timer's clock over the fill, whole at any fill; it goes with the timer when the region is full.
  engine::Handle<engine::GameObject> clockBadge;
  engine::Handle<engine::Text> timerText;
  TypeImprovement typeImprovement = TypeImprovement::CreatingCapsuleTime;
  engine::Handle<engine::ui::Image> glowBoostImage;
  engine::Handle<engine::ui::Image> backgroundBoostImage;
  // Offers the capsule-progress boost; its click runs OpenCapsuleBoostPopup.
  engine::Handle<engine::GameObject> boostButton;

  // Seconds left for a fill of `amount` of `fullTime`: ceiling((1 - amount) * fullTime).
  static int SecondsLeft(float amount, float fullTime);
  // The interval before and after an upgrade to `level` of a planet with that base duration, as "{0}s".
  static std::string OldIntervalText(int level, float duration);
  static std::string NewIntervalText(int level, float duration);

  void SetFillAmmount(float amount, float fullTime);
  void SetFullImage(bool value);
  void RefreshBoostAnimation();
  void RefreshBoostButton();
  void OpenCapsuleBoostPopup();
  // The interval improvement was bought: the old interval turns into the new one over a shine.
  void ShowAnimation();

  void on_enable() override;
  void on_destroy() override;

  float FillAmount() const;
  const std::string& TimerText() const;

 private:
  engine::Sequence anim;
  engine::Tween shineRotation;
  engine::Tween glowRotation;
  engine::Tween glowFade;
  engine::Tween backgroundFade;
  bool isBoostGlowAnim = false;
};
