#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MissionPopup;

namespace AsteroidMinigame {

// The badge of the seconds the player's taps have earned: it slides up at the first tap, counts "-Ns" while the
// taps keep coming at least once a second, and when they stop it slides away and takes the seconds off the
// running mission's timer.
class TimerText : public engine::Component {
  ENGINE_COMPONENT(TimerText, "AsteroidMinigame.TimerText")

 public:
  static constexpr float HideAfter = 1;
  static constexpr float ShowSeconds = 0.6f;
  static constexpr float HideSeconds = 0.7f;

  float yActive = -245;
  float yInactive = -320;
  engine::Handle<engine::RectTransform> rect;
  engine::Handle<MissionPopup> missionPopup;
  engine::Handle<engine::Text> timerText;
  bool hidden = true;
  // Seconds earned by taps and not yet taken off the mission's timer.
  int counter = 0;

  void AddClick();
  void Show();
  void Hide();
  // The popup closes: the seconds go off the timer at once, without the badge.
  void ExitEarly();
  void ResetCounter() { counter = 0; }

  void on_destroy() override { delayedHide.kill(); }

 private:
  // Answers whether there was a mission timer to shorten.
  bool TakeOffTimer();
  void KillMoves();

  engine::Tween delayedHide;
};

}  // namespace AsteroidMinigame
