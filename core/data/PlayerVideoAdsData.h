/*
 * Keeps ad limits at two levels: one last-use time and one counter per placement, and a single set
 * of All... fields across placements.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

// Rewarded-ad counters; the lists are indexed by TypeAdWarning.
struct PlayerVideoAdsData {
  std::vector<double> AdLastUse = std::vector<double>(7, 0.0);
  // Parentheses ask for seven zeros; the braces {7, 0} would make two elements, 7 and 0.
  std::vector<int32_t> AdCounter = std::vector<int32_t>(7, 0);
  float TimerRechargeTime = 240;
  int32_t MaxAllowedAdShows = 1;
  // Starts at -1, which keeps a new record distinct from one holding version 0.
  int32_t SettingsVersion = -1;
  int32_t IdQuota = -1;  // -10: adopt the next remote quota
  float AllAdsTimerRechargeTime = 1;
  int32_t AllMaxAllowedAdShows = 1000;
  double AllAdLastUse = 0;
  bool NewInterstitialModelEnabled = false;
  bool SeenInterstitialNormaly = false;
};
ENGINE_RECORD(PlayerVideoAdsData, AdLastUse, AdCounter, TimerRechargeTime, MaxAllowedAdShows, SettingsVersion, IdQuota,
              AllAdsTimerRechargeTime, AllMaxAllowedAdShows, AllAdLastUse, NewInterstitialModelEnabled,
              SeenInterstitialNormaly)
