/*
 * Works out what the money boxes earned during an absence by walking the player's planet list by
 * index. The count for a currency caps the absence at each box's capacity, then hands the capped
 * seconds to the count for one planet, which splits them by the two doubler timers. The object
 * itself keeps just the full flag; planets, income and timers come from shared state. Counting is
 * not a pure query, because it can destroy the reward ability's timer and raise an event.
 */
#include "board/AutoCollectMoneyController.h"

#include <algorithm>
#include <cmath>

#include "board/BoardEvents.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "core/wrappers/CoinsPerSecond.h"

namespace {
ImprovementDataItemWrapper* MoneyBoxOf(PlanetItemWrapper* planet) {
  return planet
             ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoCollectCoins)
             : nullptr;
}

// A planet can have the improvement's data without having bought it, so both are checked.
bool HasBoughtMoneyBox(PlanetItemWrapper* planet) {
  ImprovementDataItemWrapper* box = MoneyBoxOf(planet);
  return box && box->IsBoughtForUsing();
}

// A planet the database does not know counts as one of the default currency.
TypeCoins CurrencyOf(int idPlanet) {
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  return data ? data->PlanetCurrency : TypeCoins::Default;
}

// Zero without a planet list, so the loops over it need no null check of their own.
int PlanetCount() { return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetNumberOfPlanets() : 0; }

// A timer that ended before the save covers none of the absence. Rounded in double: a float drops odd seconds
// from 2^24 on (about 194 days).
int WholeSeconds(double seconds) { return static_cast<int>(std::floor(std::max(seconds, 0.0))); }
}  // namespace

bool AutoCollectMoneyController::IsMoneyBoxAvailable() {
  for (int i = 0; i < PlanetCount(); ++i)
    if (HasBoughtMoneyBox(PlayerData::DataPlanets->GetPlanetByIndex(i))) return true;
  return false;
}

double AutoCollectMoneyController::CapacityOfLevel(int level) {
  // Level 3 gives (3 * 0.5 + 2) * 3600 = 12600 seconds, which is three and a half hours.
  return static_cast<double>((static_cast<float>(level) * HoursPerLevel + BaseHours) * 3600.f);
}

double AutoCollectMoneyController::GetFullTime(int indexPlanet) {
  if (!PlayerData::DataPlanets) return 0;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(indexPlanet);
  // Passing this check also means the box exists, so the next line may dereference it.
  if (!HasBoughtMoneyBox(planet)) return 0;
  return CapacityOfLevel(MoneyBoxOf(planet)->Level());
}

double AutoCollectMoneyController::GetMaxFullTime(int currencyType) {
  // With no matching planet the level stays 0 and the result is the base capacity of 7200 seconds,
  // not 0.
  int level = 0;
  for (int i = 0; i < PlanetCount(); ++i) {
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(i);
    if (!planet || static_cast<int>(CurrencyOf(planet->GetIdPlanet())) != currencyType) continue;
    if (ImprovementDataItemWrapper* box = MoneyBoxOf(planet)) level = std::max(level, box->Level());
  }
  return CapacityOfLevel(level);
}

double AutoCollectMoneyController::CountMoneyInMoneyBox(int idPlanet, double savedSyncTime, double timeOfAbsenceInSec) {
  // Starts true and is combined with each counted box, so a single unfilled box makes it false.
  isMoneyBoxFull = true;
  const TypeCoins currency = CurrencyOf(idPlanet);
  double sum = 0;
  for (int j = 0; j < PlanetCount(); ++j) {
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(j);
    if (!HasBoughtMoneyBox(planet) || CurrencyOf(planet->GetIdPlanet()) != currency) continue;
    const double full = GetFullTime(j);
    // A level 1 box holds 9000 seconds: after 10000 away it is filled and earns for 9000, after
    // 5000 it earns for 5000. An absence equal to the capacity counts as filled.
    const bool filled = full - timeOfAbsenceInSec <= 0;
    isMoneyBoxFull = isMoneyBoxFull && filled;
    sum += CountMoneyInMoneyBoxOfPlanet(j, savedSyncTime, filled ? full : timeOfAbsenceInSec);
  }
  return sum;
}

double AutoCollectMoneyController::CountMoneyInMoneyBoxOfPlanet(int indexPlanet, double savedSyncTime,
                                                                double timeOfAbsenceInSec) {
  // Returns before the timers are asked, so a planet without a box cannot use up the ability's
  // timer.
  if (!PlayerData::DataPlanets || !HasBoughtMoneyBox(PlayerData::DataPlanets->GetPlanetByIndex(indexPlanet))) return 0;
  const int ability = GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(savedSyncTime, timeOfAbsenceInSec);
  const int chest = GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(savedSyncTime, timeOfAbsenceInSec);
  // Both doublers are taken to run from the start of the absence, so the shorter one lies within
  // the longer. With 1000 seconds away, 600 under one and 400 under the other, 400 count
  // four-fold, 200 two-fold and 400 plain; at 2 coins per second that is 3200 + 800 + 800 = 4800.
  const int hi = std::max(ability, chest);
  const int lo = std::min(ability, chest);
  const double fourFold = lo > 0 ? lo : 0;
  const double twoFold = hi - fourFold;
  const double plain = timeOfAbsenceInSec - hi;
  const double base =
      PlayerData::DataResources
          ? PlayerData::DataResources->CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(indexPlanet)
          : 0;
  return base * fourFold * 4 + base * twoFold * 2 + plain * base;
}

int AutoCollectMoneyController::GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(double savedSyncTime,
                                                                                     double timeOfAbsenceInSec) {
  std::shared_ptr<TimerObject> timer = DoubleCoinsTimer::Current();
  if (!timer) return 0;
  ITimeController& time = TimeController::Instance();
  const double left = time.GetTimeLeft(*timer, savedSyncTime);
  double seconds = timeOfAbsenceInSec;
  // With 300 seconds left and 1000 away, 300 are doubled and the timer goes; with 5000 left, all
  // 1000 are doubled and it stays.
  if (left - timeOfAbsenceInSec <= 0) {
    // Gone for the planets counted after this one in the same pass.
    time.DestroyTimer(timer);
    BoardEvents::DoubleCoinsRanOutAwayEvent.invoke();
    seconds = left;
  }
  return WholeSeconds(seconds);
}

int AutoCollectMoneyController::GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(double savedSyncTime,
                                                                                    double timeOfAbsenceInSec) {
  ITimeController& time = TimeController::Instance();
  std::shared_ptr<TimerObject> timer = time.GetTimer(TypeTimer::StrangeChest);
  if (!timer) return 0;
  const double left = time.GetTimeLeft(*timer, savedSyncTime);
  // The same cut as for the ability, but the chest's timer is left in place and no event is
  // raised.
  return WholeSeconds(left - timeOfAbsenceInSec <= 0 ? left : timeOfAbsenceInSec);
}
