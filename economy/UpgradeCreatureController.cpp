/*
 * Decides whether a creature may carry the video upgrade mark and sets it.
 * ShowUpgradeCreatureButton asks CanMark first, then marks the creature and starts two timers;
 * those same timers make CanMark refuse until they run out.
 */
#include "economy/UpgradeCreatureController.h"

#include "board/Cat.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/time/TimeController.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "services/QorvexaLocator.h"

namespace {
// A missing timer and a finished one that still exists both count as not running.
bool TimerRunning(TypeTimer type) {
  std::shared_ptr<TimerObject> timer = TimeController::Instance().GetTimer(type);
  return timer && !timer->IsDone;
}

void ReplaceTimer(TypeTimer type, double seconds) {
  ITimeController& time = TimeController::Instance();
  // Destroys the timer found, even one still running, so the new duration replaces the old instead
  // of standing beside it.
  if (auto old = time.GetTimer(type)) time.DestroyTimer(old);
  time.CreateTimer(type, seconds);
}
}  // namespace

bool UpgradeCreatureController::CanMark(const Cat* creature) {
  if (engine::Time::realtime_since_startup() <= SecondsAfterStart) return false;
  if (TimerRunning(TypeTimer::UpgradeCreature)) return false;
  IQorvexa* ads = QorvexaLocator::getPlugin();
  if (!ads || !ads->IsRewardedVideoLoaded() || TutorialState::IsTutorialActive()) return false;
  if (!creature || !PlayerData::DataPlanets) return false;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
  PlanetItemWrapper* current = PlayerData::DataPlanets->GetCurrentPlanet();
  if (!first || !current) return false;
  if (first->PlanetProgressData->GetNumberOpenedCreatures() < FirstPlanetOpenedCreatures) return false;
  const int id = creature->GetId();
  // With 10 creatures opened, ids up to 8 pass, so the upgrade leads to 9 at most and opens
  // nothing new.
  if (id >= current->PlanetProgressData->GetNumberOpenedCreatures() - 1) return false;
  // Keeps id + 1 below the race's maximum.
  if (id >= CreaturesDB::GetMaxCreature(current->PlanetProgressData->ActualRace()) - 1) return false;
  // Six ids to a region: 6 to 11 belong to region 1.
  if (current->GetIdCurrentRegion() != id / 6) return false;
  if (VAChestGameObject* chest = VAChestGameObject::Instance(); chest && chest->IsActiveChest()) return false;
  return !TimerRunning(TypeTimer::UpgradeCreatureAndChestDelay);
}

void UpgradeCreatureController::ShowUpgradeCreatureButton(Cat* creature) {
  if (!CanMark(creature)) return;
  creature->SetCanUpgradeCreature(true);
  // The random factor gives 60 to 120 seconds; 1.5 makes 90.
  ReplaceTimer(TypeTimer::UpgradeCreature, engine::Random::instance().range(1.f, 2.f) * 60.0);
  ReplaceTimer(TypeTimer::UpgradeCreatureAndChestDelay, ChestDelaySeconds);
}
