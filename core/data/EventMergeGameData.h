/*
 * Holds the whole state of the event in one record: elements, recharge times, tap counters and the
 * flag for its conversion to newer data.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Record.h"

// Legacy: the old new-year merge event.
struct EventMergeGameData {
  bool Finished = false;
  int32_t ElementsBought = 0;
  std::vector<int32_t> Elements;
  // Indexes 0 to 7 exist from the start, all closed.
  std::vector<bool> OpenedElements = std::vector<bool>(8, false);
  // The parentheses matter: they make four zeros, while braces would make a list of two values, 4
  // and 0.
  std::vector<double> RechargeTimestamp = std::vector<double>(4, 0.0);
  int32_t FullButtonCapacity = 4;
  double RechargeTime = 2700;
  double TapDecreaseTime = 1;
  int32_t VideoAdRewardTaps = 400;
  int32_t AllowedTaps = 1600;
  int32_t CurrentTaps = 0;
  double TapsLastRecharge = 0;
  double DateEndEvent = 1547510400;  // seconds since 1970-01-01
  bool IsConvertedToNewData = false;
};
ENGINE_RECORD(EventMergeGameData, Finished, ElementsBought, Elements, OpenedElements, RechargeTimestamp,
              FullButtonCapacity, RechargeTime, TapDecreaseTime, VideoAdRewardTaps, AllowedTaps, CurrentTaps,
              TapsLastRecharge, DateEndEvent, IsConvertedToNewData)
