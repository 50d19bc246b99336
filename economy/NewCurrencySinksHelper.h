#pragma once

#include "core/experiments/models/NewCurrencySinksModel.h"

// The rules of the "NewCurrencySinks" experiment's ways to spend diamonds, over its saved model: for now the
// capsule-progress boost (30 s of capsules twice as fast, free once a day, else 2 diamonds). Without the model
// every question answers false and nothing is recorded.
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

  static bool IsExperimentActive();
  static NewCurrencySinksModel* Model();

  static bool IsCapsuleProgressBoostActive();
  static bool HasFreeCapsuleProgressBoost();
  // Free, or for 2 diamonds; without them the no-diamonds popup opens and nothing is charged or recorded.
  static bool GetCapsuleProgressBoost();
  static void SkipCapsuleProgressBoost();
  // Whether the board may offer the boost (the experiment itself is not asked).
  static bool IsReadyCapsuleProgressBoost();
  static void OpenedCapsuleBoostPopup();
};
