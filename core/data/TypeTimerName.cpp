/*
 * Turns a timer kind into its name by using the enum value as an array position, with a fallback
 * for values outside the array.
 */
#include "core/data/TypeTimerName.h"

#include <array>

const char* TypeTimerName(TypeTimer type) {
  // The length 29 is the highest kind, 28, plus one, and the names must follow the enum's order.
  // The returned pointers refer to string literals, so callers must not free them.
  static constexpr std::array<const char*, 29> names = {
      "None",
      "CreateCapsuleTimer",
      "DoubleCoinsTimer",
      "OfferPurchase1000DiamondTimer",
      "OfferPurchaseNoAdsAnd60Diamonds",
      "MissionTimer",
      "BoosterTimer",
      "SecondOfferPurchase",
      "BlockSessionTimer",
      "NewYearEventTimer",
      "RaptorEventFirstOfferPurchase",
      "RaptorEventSecondOfferPurchase",
      "FreeDiamondTimer",
      "FreeChestSpawnTimer",
      "FreeChestLockTimer",
      "BugEventFirstOfferPurchase",
      "BugEventSecondOfferPurchase",
      "UpgradeCreature",
      "UpgradeCreatureAndChestDelay",
      "OfferPurchaseNoAdsAnd60DiamondsInStore",
      "MegaTapTimer",
      "StrangeChest",
      "OceanEventFirstOfferPurchase",
      "OceanEventSecondOfferPurchase",
      "AvianEventSecondOfferPurchase",
      "AvianEventFirstOfferPurchase",
      "EventX2Click",
      "EventX2ClickDelay",
      "RewardStoreLootbox",
  };
  // The cast to an unsigned type lets one comparison cover both ends: -1 becomes a huge number and
  // gives "Unknown", as 29 does, while 24 gives "AvianEventSecondOfferPurchase".
  const auto index = static_cast<std::size_t>(type);
  return index < names.size() ? names[index] : "Unknown";
}
