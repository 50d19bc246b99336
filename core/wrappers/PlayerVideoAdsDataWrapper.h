#pragma once

#include <cstdint>

#include "core/data/PlayerVideoAdsData.h"
#include "core/data/TypeAdWarning.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// Books every rewarded ad per placement and overall, answers how many are left and how long until the next, and
// adopts the remote ad quota the player is assigned. It never refuses an ad itself.
class PlayerVideoAdsDataWrapper {
 public:
  // Marks a record that takes the next remote quota it sees.
  static constexpr int32_t AdoptNextQuota = -10;

  PlayerVideoAdsDataWrapper(PlayerVideoAdsData& data, bool isItNewPlayer);

  // Raised after each counted ad: first for the interstitial pacing (app/ joins it), then for the rest.
  static inline engine::Event<> RewardWatchedEvent;
  static inline engine::Event<> OnAdFinished;

  PlayerVideoAdsData& GetData() { return *playerVideoAdsData; }

  void Initialize();
  int32_t GetSettingsVersion() const { return playerVideoAdsData->SettingsVersion; }
  int32_t GetIdQuota() const { return playerVideoAdsData->IdQuota; }

  void CheckSizeOfAray(TypeAdWarning type);
  bool IsAdAvailable(TypeAdWarning type);
  void CountShowedAd(TypeAdWarning type);
  int32_t CountAllShowedAds() const;
  // May be negative.
  int32_t GetAdsCountLeft() const { return playerVideoAdsData->AllMaxAllowedAdShows - CountAllShowedAds(); }
  // The same for every placement; negative once the wait is over.
  double GetTimeLeft(TypeAdWarning type);
  void RechargeTimer(TypeAdWarning type);
  void RechargeCountAllTimers();

  bool NewInterstitialModelEnabled() const { return playerVideoAdsData->NewInterstitialModelEnabled; }
  void SetNewInterstitialModelEnabled(bool v) { playerVideoAdsData->NewInterstitialModelEnabled = v; }
  bool SeenInterstitialNormaly() const { return playerVideoAdsData->SeenInterstitialNormaly; }
  void SetSeenInterstitialNormaly(bool v) { playerVideoAdsData->SeenInterstitialNormaly = v; }

  // Placements 7 to 11 count only for themselves: not in the overall count, not restarting the overall wait.
  static bool CountsOverall(int32_t index) { return index < 7 || index > 11; }

 private:
  PlayerVideoAdsData* playerVideoAdsData;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("PlayerVideoAdsDataWrapper", [] {
    RewardWatchedEvent.clear();
    OnAdFinished.clear();
  });
};
