/*
 * Keeps the tenfold tap bonus on one shared timer handle. LoadTimer takes the saved timer,
 * Activate passes the handle to HeldTimer to be extended, and IsActive both answers and cleans up,
 * so a finished timer stays held until it is asked.
 */
#include "economy/MegaTapController.h"

#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "economy/HeldTimer.h"

void MegaTapController::LoadTimer() { timer = TimeController::Instance().GetTimer(TypeTimer::MegaTapTimer); }

bool MegaTapController::IsActive() {
  if (!timer) return false;
  if (timer->IsDone) {
    TimeController::Instance().DestroyTimer(timer);
    timer.reset();
    return false;
  }
  const PlanetItemWrapper* planet = CurrentPlanet();
  const PlanetData* data = planet ? PlanetsDB::Current().GetPlanet(planet->GetIdPlanet()) : nullptr;
  // The reward planet only mutes the bonus; the timer is kept. A missing planet or missing data
  // counts as an ordinary planet.
  return !(data && data->IsEventRewardPlanet);
}

void MegaTapController::Activate() { HeldTimer::Extend(timer, TypeTimer::MegaTapTimer, Balance::GetMegaTapDuration()); }

double MegaTapController::GetTimeLeft() {
  return timer ? timer->TimeEnd - TimeController::Instance().GetCurrentTime() : 0;
}

bool MegaTapController::IsChestFirstAppearedInStore() {
  return PlayerData::DataStatistic && !PlayerData::DataStatistic->GetData().FirstSeenMegaTapInStore &&
         PlayerData::DataStatistic->GetNowSession() > 1;
}
