#include "economy/StrangeChestController.h"

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"

void StrangeChestController::LoadTimer() {
  timerX2Coins = TimeController::Instance().GetTimer(TypeTimer::StrangeChest);
}

bool StrangeChestController::IsActiveX2Coins() {
  if (!timerX2Coins) return false;
  if (!timerX2Coins->IsDone) return true;
  TimeController::Instance().DestroyTimer(timerX2Coins);
  timerX2Coins.reset();
  return false;
}

double StrangeChestController::GetTimeX2CoinsLeft() {
  return timerX2Coins ? timerX2Coins->TimeEnd - TimeController::Instance().GetCurrentTime() : 0;
}

void StrangeChestController::OpenStrangeChestPopup() {
  engine::Log::info("StrangeChestController: open the reward popup");
}

bool StrangeChestController::IsChestFirstAppearedInStore() {
  if (!PlayerData::DataStatistic || !PlayerData::DataPlanets) return false;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
  return !PlayerData::DataStatistic->GetData().FirstSeenStrangeChestInStore && first &&
         first->PlanetProgressData->GetNumberOpenedRegions() > 3 && PlayerData::DataStatistic->GetNowSession() > 1;
}
