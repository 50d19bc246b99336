/*
 * Sets a menu button's look and input state and runs its repeating pulse. SetNotificationState
 * turns the glow on or off through SetButtonAsImportantButton, which has Animate start or stop the
 * pulse. Pulse schedules its own next round in nextPulse, so StopPulse has to kill that call as
 * well as the tweens on the transform. Activity and importance both write the background sprite,
 * so the later change is the one that shows.
 */
#include "kit/widgets/MainMenuButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void MainMenuButton::SetActivityOfButton(bool value) {
  // The flag lets a first call with false through, which would otherwise match the initial value
  // and be skipped.
  if (isSetAttentionAtFirstTime && value == isSetAttentionLastValue) return;
  isSetAttentionAtFirstTime = true;
  isSetAttentionLastValue = value;
  if (canvasGroupOfButton) {
    canvasGroupOfButton->interactable = value;
    canvasGroupOfButton->blocks_raycasts = value;
  }
  if (backImageOfButton) backImageOfButton->sprite = value ? spriteOfActivatedButton : spriteOfDisabledButton;
}

void MainMenuButton::SetNotificationState(PriorityNotification priority, const std::string& value) {
  if (priority == PriorityNotification::Glow) {
    SetButtonAsImportantButton(true);
    return;
  }
  SetButtonAsImportantButton(false);
  if (notification) {
    notification->SetPriority(priority);
    notification->SetText(value);
  }
}

void MainMenuButton::SetButtonAsImportantButton(bool value) {
  if (isSetAsImportantButtonAtFirstTime && value == isSetAsImportantButtonLastValue) return;
  isSetAsImportantButtonAtFirstTime = true;
  isSetAsImportantButtonLastValue = value;
  if (backImageOfButton) backImageOfButton->sprite = value ? spriteOfShineButton : spriteOfActivatedButton;
  if (glowObject) glowObject->set_active(value);
  Animate(value);
}

void MainMenuButton::SetLockImage(bool value) {
  if (lockImage) lockImage->set_active(value);
}

void MainMenuButton::Animate(bool value) {
  engine::Transform& t = *transform();
  if (defaultScale == engine::Vector3{0, 0, 0}) defaultScale = t.local_scale();
  // A pulse may be cut off in mid-growth, so each change starts again from the resting scale.
  t.set_local_scale(defaultScale);
  if (value && game_object()->active_in_hierarchy()) {
    Pulse();
    return;
  }
  StopPulse();
  engine::tweens::scale(t, defaultScale, 0.2f).with_ease(engine::Ease::OutFlash);
}

void MainMenuButton::Pulse() {
  engine::Transform& t = *transform();
  engine::tweens::scale(t, defaultScale * animationScale, PulseGrowTime).with_ease(engine::Ease::InOutQuart);
  // Growth ends at 0.6 s; the shrink runs from 0.9 s to 0.9 + 0.6 = 1.5 s, when the next pulse is
  // due.
  engine::tweens::scale(t, defaultScale, PulseGrowTime).with_delay(PulseShrinkDelay).with_ease(engine::Ease::OutFlash);
  engine::Handle<MainMenuButton> self(this);
  nextPulse = engine::tweens::bound_to(t, engine::tweens::delayed_call(PulseCycle, [self] {
                                         if (self) self->Pulse();
                                       }));
}

void MainMenuButton::StopPulse() {
  nextPulse.kill();
  engine::TweenManager::instance().kill_target(transform()->instance_id());
}

void MainMenuButton::on_destroy() {
  stop_all_routines();
  engine::TweenManager::instance().kill_target(transform()->instance_id());
}
