#include "economy/MegaTapController.h"

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"

void MegaTapController::LoadTimer() { timer = TimeController::Instance().GetTimer(TypeTimer::MegaTapTimer); }

bool MegaTapController::IsActive() {
  if (!timer) return false;
  if (timer->IsDone) {
    TimeController::Instance().DestroyTimer(timer);
    timer.reset();
    return false;
  }
  const PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  const PlanetData* data = planet ? PlanetsDB::Current().GetPlanet(planet->GetIdPlanet()) : nullptr;
  return !(data && data->IsEventRewardPlanet);
}

void MegaTapController::Activate() {
  ITimeController& time = TimeController::Instance();
  // A timer the clock already completed is dropped first: its end lies in the past.
  if (timer && timer->IsDone) {
    time.DestroyTimer(timer);
    timer.reset();
  }
  if (timer) {
    timer->TimeEnd += Balance::GetMegaTapDuration();
    return;
  }
  timer = time.CreateTimer(TypeTimer::MegaTapTimer, Balance::GetMegaTapDuration());
}

double MegaTapController::GetTimeLeft() {
  return timer ? timer->TimeEnd - TimeController::Instance().GetCurrentTime() : 0;
}

bool MegaTapController::IsChestFirstAppearedInStore() {
  return PlayerData::DataStatistic && !PlayerData::DataStatistic->GetData().FirstSeenMegaTapInStore &&
         PlayerData::DataStatistic->GetNowSession() > 1;
}
