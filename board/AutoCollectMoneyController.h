#pragma once

#include "core/data/TypeCoins.h"

// The arithmetic of the money boxes: what the planets that bought the money box earned while the player was
// away, up to each planet's capacity, with four-fold seconds under both doublers and two-fold under one.
class AutoCollectMoneyController {
 public:
  static constexpr float BaseHours = 2;
  static constexpr float HoursPerLevel = 0.5f;

  void ClearMoneyBox() { isMoneyBoxFull = false; }
  bool IsMoneyBoxFull() const { return isMoneyBoxFull; }

  // Some planet of the player has bought the money box.
  static bool IsMoneyBoxAvailable();
  // The capacity in seconds of the planet at that list index; 0 when it has not bought the money box.
  static double GetFullTime(int indexPlanet);
  // The capacity of the highest money-box level among the player's planets of that currency, bought or not.
  static double GetMaxFullTime(int currencyType);
  // (level * 0.5 + 2) hours in single precision.
  static double CapacityOfLevel(int level);

  // Coins earned in `timeOfAbsenceInSec` by every planet of the currency of planet `idPlanet`; sets the full flag.
  double CountMoneyInMoneyBox(int idPlanet, double savedSyncTime, double timeOfAbsenceInSec);
  double CountMoneyInMoneyBoxOfPlanet(int indexPlanet, double savedSyncTime, double timeOfAbsenceInSec);
  // Seconds of the absence under the x2-coins reward ability; a timer that ran out meanwhile is destroyed and
  // its continuation offered.
  int GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(double savedSyncTime, double timeOfAbsenceInSec);
  int GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(double savedSyncTime, double timeOfAbsenceInSec);

 private:
  bool isMoneyBoxFull = false;
};
