/*
 * Turns a list of mission rewards into changes of the player's data, and reads a saved mission
 * back into such a list. Pay picks the path by reward kind: money goes to the resources data, a
 * creature to the last main planet. Where the data for a path is absent, that reward is passed
 * over and the rest are still paid.
 */
#include "planets/missions/MissionPayout.h"

#include <algorithm>

#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/Log.h"

namespace {
PlanetItemWrapper* LastMainPlanet() {
  PlayerPlanetsDataWrapper* planets = PlayerData::DataPlanets.get();
  return planets ? planets->GetPlanet(planets->GetIdLastMainPlanet()) : nullptr;
}

bool KnownKind(MissionRewardType type) {
  return type == MissionRewardType::Coins || type == MissionRewardType::Diamonds ||
         type == MissionRewardType::Creature;
}
}  // namespace

// With 7 opened out of 30 the id is 6; with none opened, or no planet, opened - 1 is -1 and the
// clamp lifts it to 0. The inner max keeps the upper bound from falling below the lower one when
// the count is 0, as std::clamp requires.
int MissionPayout::CreatureRewardId() {
  PlanetItemWrapper* planet = LastMainPlanet();
  const int opened = planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0;
  const int count = CreaturesDB::GetCountCreaturesInUniverse();
  return std::clamp(opened - 1, 0, std::max(0, count - 1));
}

void MissionPayout::Pay(const std::vector<MissionRewardData>& rewards, bool boosted) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  // Boosted, a reward of 5 diamonds adds 10 to the balance and 5 to the safe.
  const double factor = boosted ? 2 : 1;
  for (const MissionRewardData& reward : rewards) {
    switch (reward.RewardType) {
      case MissionRewardType::Creature:
        PayCreature();
        break;
      case MissionRewardType::Diamonds:
        if (!money) break;
        money->AddMoney(reward.Value * factor, TypeMoney::Diamond, true);
        money->AddDiamondsInSafe(reward.Value);
        break;
      case MissionRewardType::Coins:
        if (money) money->AddCoinsToPlanet(reward.Value * factor, 0);
        break;
    }
  }
}

void MissionPayout::PayCreature() {
  PlanetItemWrapper* planet = LastMainPlanet();
  if (!planet) return;
  const int id = CreatureRewardId();
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  const auto info = CreaturesDB::FindCreatureInfo(id);
  const int region = info ? info->IdRegion : 0;
  // The last creature of the race is entered in the progress data by region; another one becomes a
  // new item at the centre of the zone.
  if (CreaturesDB::IsLastCreature(id, race)) {
    planet->PlanetProgressData->AddNewCreatureInRegion(region, id);
  } else {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    planet->PlanetResourceData->AddNewCreature(
        std::make_shared<CreatureItem>(id, region, std::make_shared<MyVector3>(centre.x, centre.y, 0.f), false));
  }
  ResourcesManager::LoadCreatures(race);
}

std::vector<MissionRewardData> MissionPayout::SavedRewards(const std::shared_ptr<MissionData>& mission) {
  std::vector<MissionRewardData> rewards;
  if (!mission) {
    engine::Log::error("MISSIONS: a mission timer runs without its saved mission; it shows and pays nothing");
    return rewards;
  }
  // Collected over the whole loop, so several bad rewards give one log line.
  bool faulty = false;
  for (const auto& reward : mission->MissionRewards) {
    if (reward && KnownKind(reward->RewardType))
      rewards.push_back(*reward);
    else
      faulty = true;
  }
  if (faulty) engine::Log::error("MISSIONS: the saved mission holds a missing or unknown reward; it is left out");
  return rewards;
}
