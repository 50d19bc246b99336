/*
 * Fixes a number for each place that offers a rewarded ad.
 */
#pragma once

#include <cstdint>

// The rewarded-ad placements; index of the video-ads counters.
enum class TypeAdWarning : int32_t {
  // The numbers serve as list positions, so renumbering a placement would tie it to another one's
  // saved time and count.
  Mission = 0,
  CreaturesStore = 1,
  NoDiamond = 2,
  MoneyBox = 3,
  DiamondsStore = 4,
  x2BenefitUpgrade = 5,
  x2CoinsBoosterOffer = 6,
  FreeChest = 7,
  FreeBubblesCreature = 8,
  UpgradeNewCreature = 9,
  SkipBubbleTime = 10,
  RewardChest = 11,
  EventRewardChest = 12,
  EventX2AmberClick = 13,
  SkipTimerQuests = 14,
};
