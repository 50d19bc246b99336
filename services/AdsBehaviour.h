#pragma once

#include "engine/core/Component.h"

// Interstitial pacing: a cool-down, counted in fixed steps once the player has reached the part of the game
// where interstitials come regularly; the paced spots ask CanShowInterstitial. The two pacing models and the
// rewarded videos' effect on the delay come with the ads.
class AdsBehaviour : public engine::Component {
  ENGINE_COMPONENT(AdsBehaviour, "Qorvexa.AdsBehaviour")

 public:
  static AdsBehaviour* Current() { return current; }
  static bool CanShowInterstitial() { return canShowInterstitial; }
  // After a paced interstitial: the cool-down starts again.
  static void ResetTimer();
  static void RewardWatchedHandler() {}

  void Init();
  bool IsInited() const { return inited; }
  // Seconds left of the cool-down.
  float NowTimer() const { return nowTimer; }

  void fixed_update() override;
  void on_destroy() override;

  // Forgets the pacing (a new run in tests).
  static void Reset();

 private:
  // ProcessState: joins in the .cpp, with the ready flag.
  static AdsBehaviour* current;
  static bool canShowInterstitial;
  float currentDelay = 120;
  float nowTimer = 120;
  bool inited = false;
};
