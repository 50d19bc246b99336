#include "app/startup/IncomeStarter.h"

#include "core/PlayerData.h"

void IncomeStarter::start() {
  // A main scene loaded without the player data (a failed start-up) has nothing to earn.
  if (!PlayerData::DataResources) return;
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
}
