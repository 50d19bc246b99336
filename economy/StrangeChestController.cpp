#include "economy/StrangeChestController.h"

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
