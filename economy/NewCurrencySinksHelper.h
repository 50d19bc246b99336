#pragma once

#include "core/experiments/models/NewCurrencySinksModel.h"

// The rules of the "NewCurrencySinks" experiment's ways to spend diamonds, over its saved model: the roulette's
// daily free spin, the space store ship's flights and free first trade, the capsule-progress boost (30 s of
// capsules twice as fast, free once a day, else 2 diamonds) and the mission boost. Without the model every
// question answers false and nothing is charged or recorded.
class NewCurrencySinksHelper {
 public:
  static constexpr double CapsuleBoostSeconds = 30;
  static constexpr double FreeCapsuleBoostEvery = 86400;
  static constexpr double CapsuleBoostPrice = 2;
  // The offer waits this long after a use and after a decline.
  static constexpr double CapsuleBoostOfferAfterUse = 120;
  static constexpr double CapsuleBoostOfferAfterSkip = 90;
  // The offer needs more than this many opened creatures and room: at most this many items in region 0.
  static constexpr int CapsuleBoostOpenedCreatures = 7;
  static constexpr int CapsuleBoostMaxItems = 10;

  static constexpr double FreeSpinEvery = 86400;
  // The ship flies from the second session on, this long after its last flight ended.
  static constexpr double SpaceStoreShipPause = 180;
  static constexpr double SimpleMissionBoostPrice = 3;
  static constexpr double RareMissionBoostPrice = 5;

  static bool IsExperimentActive();
  static NewCurrencySinksModel* Model();

  // More than a day since the first spin of the cycle: the cycle is cleared (so the next spin starts one).
  static bool HasFreeSpin();
  static void AddSpin();
  // The first spin has been made.
  static bool IsFirstSpin();
  static void HadFirstSpin();
  static void OpenedRoulettePopup();

  static bool CanStartSpaceStoreShip();
  // A flight ended now.
  static void StartSpaceStoreShip();
  // The free first trade has been taken.
  static bool IsFirstUseSpaceStoreShip();
  static void SetFirstUseSpaceStoreShip();
  static void SetUseSpaceStoreShip();
  static void OpenedSpaceStoreShipPopup();

  static bool IsCapsuleProgressBoostActive();
  static bool HasFreeCapsuleProgressBoost();
  // Free, or for 2 diamonds; without them the no-diamonds popup opens and nothing is charged or recorded.
  static bool GetCapsuleProgressBoost();
  static void SkipCapsuleProgressBoost();
  // Whether the board may offer the boost (the experiment itself is not asked).
  static bool IsReadyCapsuleProgressBoost();
  static void OpenedCapsuleBoostPopup();

  // 3 diamonds for a simple running mission, 5 for a rare one; 0 without a mission.
  static double MissionBoostPrice();
  // Charges the price and records the boost; without the diamonds the no-diamonds popup opens.
  static bool GetMissionBoost();
  // The recorded flag: the missions clear it when the boosted mission's reward is collected.
  static bool IsMissionBoost();
  static void SetActiveMissionBoost(bool value);
  static void OpenedMissionBoostPopup();
};
