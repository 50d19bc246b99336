#pragma once

#include "engine/core/Component.h"
#include "services/ads/TypeAds.h"

// Interstitial pacing on the plugin's object: a cool-down, counted in fixed steps once the player has reached the
// part of the game where interstitials come regularly; the paced spots ask CanShowInterstitial. Each player keeps
// one of two models, drawn in the first session: the old one restarts from a constant delay after every paced
// interstitial; the new one shortens the delay after each (down to a minimum), lengthens it after each rewarded
// video (up to a maximum) and keeps a short gap between a rewarded video and the next interstitial. The statics
// do nothing while there is no pacing component.
class AdsBehaviour : public engine::Component {
  ENGINE_COMPONENT(AdsBehaviour, "Qorvexa.AdsBehaviour")

 public:
  static AdsBehaviour* Current() { return current; }
  static bool CanShowInterstitial() { return canShowInterstitial; }
  // After a paced interstitial: the cool-down starts again.
  static void ResetTimer();
  // Hears the counted rewarded videos (PlayerVideoAdsDataWrapper); again leaves one listener.
  static void Listen();
  // After a counted rewarded video.
  static void RewardWatchedHandler();
  static void RecalculateDelay(TypeAds type);

  // Once, right after the component is attached.
  void Init();
  bool IsInited() const { return inited; }
  // Seconds left of the cool-down.
  float NowTimer() const { return nowTimer; }
  float CurrentDelay() const { return currentDelay; }

  void fixed_update() override;
  void on_destroy() override;

  // Forgets the pacing (a new run in tests).
  static void Reset();

 private:
  static bool NewModel();

  // ProcessState: joins in the .cpp, with the ready flag.
  static AdsBehaviour* current;
  static bool canShowInterstitial;
  float nowTimer = 120;
  float currentDelay = 120;
  float minDelay = 60;
  float maxDelay = 180;
  float interstitialReduceParameter = 10;
  float interstitialIncreaseParameter = 10;
  float interstitialAndRewardDelay = 30;
  bool inited = false;
};
