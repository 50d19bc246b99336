/*
 * Lists the timer kinds under fixed numbers from 0 to 28. As old saves hold these numbers, new
 * kinds go at the end and retired ones keep their place; TypeTimerName holds a matching name for
 * each position.
 */
#pragma once

#include <cstdint>

// The kinds of saved timers; the value is saved.
enum class TypeTimer : int32_t {
  None = 0,
  CreateCapsuleTimer = 1,
  DoubleCoinsTimer = 2,
  OfferPurchase1000DiamondTimer = 3,
  OfferPurchaseNoAdsAnd60Diamonds = 4,
  MissionTimer = 5,
  BoosterTimer = 6,
  SecondOfferPurchase = 7,
  BlockSessionTimer = 8,
  NewYearEventTimer = 9,
  RaptorEventFirstOfferPurchase = 10,
  RaptorEventSecondOfferPurchase = 11,
  FreeDiamondTimer = 12,
  FreeChestSpawnTimer = 13,
  FreeChestLockTimer = 14,
  BugEventFirstOfferPurchase = 15,
  BugEventSecondOfferPurchase = 16,
  UpgradeCreature = 17,
  UpgradeCreatureAndChestDelay = 18,
  OfferPurchaseNoAdsAnd60DiamondsInStore = 19,
  MegaTapTimer = 20,
  StrangeChest = 21,
  OceanEventFirstOfferPurchase = 22,
  OceanEventSecondOfferPurchase = 23,
  // Here the second offer comes before the first, unlike the raptor, bug and ocean pairs, so the
  // order must not be tidied.
  AvianEventSecondOfferPurchase = 24,
  AvianEventFirstOfferPurchase = 25,
  EventX2Click = 26,
  EventX2ClickDelay = 27,
  RewardStoreLootbox = 28,
};
