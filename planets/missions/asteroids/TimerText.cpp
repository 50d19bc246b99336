/*
 * Gathers taps into one number and takes it off the mission timer in a single step once the taps
 * pause. Each AddClick raises the counter and restarts the wait for Hide; when the slide out
 * completes, TakeOffTimer moves TimeEnd earlier by the counter. ExitEarly takes that last step
 * without the slide.
 */
#include "planets/missions/asteroids/TimerText.h"

#include <fmt/format.h>

#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "planets/missions/MissionPopup.h"
#include "planets/missions/MissionTweens.h"

namespace AsteroidMinigame {

void TimerText::AddClick() {
  if (hidden) Show();
  ++counter;
  if (timerText) timerText->set_text(fmt::format("-{}s", counter));
  delayedHide.kill();
  engine::Handle<TimerText> self(this);
  delayedHide = engine::tweens::delayed_call(HideAfter, [self] {
                  if (self) self->Hide();
                }).alive_while([self] { return bool(self); });
}

void TimerText::Show() {
  // A tap may come while the badge is sliding out; that slide is stopped so that two moves don't
  // pull at the same position.
  KillMoves();
  hidden = false;
  if (rect) MissionTweens::AnchoredY(*rect, yActive, ShowSeconds).with_ease(engine::Ease::OutExpo);
}

void TimerText::Hide() {
  KillMoves();
  hidden = true;
  if (!rect) {
    TakeOffTimer();
    return;
  }
  engine::Handle<TimerText> self(this);
  MissionTweens::AnchoredY(*rect, yInactive, HideSeconds).with_ease(engine::Ease::InExpo).on_complete([self] {
    if (!self) return;
    // Read first, because TakeOffTimer zeroes the counter.
    const int seconds = self->counter;
    if (self->TakeOffTimer() && seconds > 0 && self->missionPopup)
      self->missionPopup->AnimateDecreasedTime(seconds);
  });
}

void TimerText::ExitEarly() {
  delayedHide.kill();
  TakeOffTimer();
}

bool TimerText::TakeOffTimer() {
  // Without a mission the seconds are dropped.
  auto timer = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
  if (timer) timer->TimeEnd -= counter;
  // Zeroing keeps the same seconds from being taken twice: a second call subtracts 0.
  counter = 0;
  return timer != nullptr;
}

void TimerText::KillMoves() {
  if (rect) engine::TweenManager::instance().kill_target(rect->transform()->instance_id());
}

}  // namespace AsteroidMinigame
