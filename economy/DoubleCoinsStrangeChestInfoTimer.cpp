/*
 * Tells the shared timer widget when the strange chest's x2 income counts and how long it still
 * lasts.
 */
#include "economy/DoubleCoinsStrangeChestInfoTimer.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "economy/StrangeChestController.h"

bool DoubleCoinsStrangeChestInfoTimer::IsOn() {
  if (!StrangeChestController::IsActiveX2Coins()) return false;
  // With no planet data, planet 0 is checked.
  const int32_t planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0;
  return !PlanetsDB::Current().IsEventRewardPlanet(planet);
}
double DoubleCoinsStrangeChestInfoTimer::TimeLeft() { return StrangeChestController::GetTimeX2CoinsLeft(); }
