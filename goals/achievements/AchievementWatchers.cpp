/*
 * Decides when levels unlock for the types that need more than one counter compared with a target.
 * An event reaches AchievementDataChanged, which reads planets, collection or achievement data
 * from PlayerData and unlocks through AchieveLevel. The race and improvement rules pick levels by
 * content, so levels can unlock out of order and saved ones are skipped. Validate runs such a
 * check without an event, from stored or platform data. LevelOfAchievement, the count of saved
 * levels, is read after an unlock where a group level depends on it.
 */
#include "goals/achievements/AchievementWatchers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/planets/RaceTree.h"
#include "engine/core/Log.h"
#include "goals/achievements/AchievementWatchersFactory.h"

namespace Achievements {

namespace {
std::string_view TypeRaceName(int32_t race) {
  // The position is the race number, so the order must follow it: 3 gives Chaos, and 10 or -1
  // gives Unknown. The names go only into log lines.
  static constexpr std::array<std::string_view, 10> names = {"Simple",   "Hybrids", "Robots",  "Chaos",   "Biomass",
                                                             "Templars", "Bugs",    "Merfolk", "Dragons", "Avians"};
  return race >= 0 && race < 10 ? names[static_cast<size_t>(race)] : std::string_view{"Unknown"};
}
}  // namespace

void AchievementWatcherUnlockCreatures::SetActualValue() {
  ActualValue =
      PlayerData::DataProgress ? PlayerData::DataProgress->CreatureCollection().GetNumberOfCreaturesInColletion() : 0;
}

int32_t AchievementWatcherUnlockCreatures::GetTargetValue(int32_t level) const {
  // The last level takes its target from the creature database, so it grows with the creatures.
  // With five levels that is level 4; a level outside the group falls through to the base and gets
  // -1.
  if (HasLevel(level) && level == NumberOfLevels() - 1) return CreaturesDB::GetNumberOfDifferentCreatures();
  return AchievementWatcherBase::GetTargetValue(level);
}

void AchievementWatcherFinishEra::SetActualValue() {
  ActualValue = 0;
  auto* planets = PlayerData::DataPlanets.get();
  if (!planets) return;
  const int32_t region = LevelOfAchievement;
  // Starting at -1 lets a planet with no opened creature in the region still count. Planets with
  // 4, 7 and 6 creatures, the second having opened the next region, give 7 + 1 = 8.
  int32_t most = -1;
  for (int i = 0; i < planets->GetNumberOfPlanets(); ++i) {
    PlanetItemWrapper* planet = planets->GetPlanetByIndex(i);
    if (!planet || !planet->PlanetProgressData) continue;
    const PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
    // Regions count from 0, so region 2 needs at least three opened regions before its creatures
    // are asked for.
    if (progress.GetNumberOpenedRegions() <= region) continue;
    const int32_t opened = progress.GetNumberOpenedCreaturesInRegion(region);
    if (opened <= most) continue;
    most = opened;
    ActualValue = opened + (progress.IsRegionOpened(region + 1) ? 1 : 0);
  }
}

void AchievementWatcherFinishEra::AchievementDataChanged(int32_t) {
  SetActualValue();
  // The level is guarded too: a save with more levels than the group never reads past it.
  if (HasLevel(LevelOfAchievement) && ActualValue >= GetTargetValue(LevelOfAchievement)) {
    engine::Log::warningf("Achievement finish era = {}", LevelOfAchievement);
    AchieveLevel(LevelOfAchievement);
  }
}

float AchievementWatcherFinishEra::GetProgress() const {
  // From level 5 on the answer is full progress and no target is read. Below that, 3 of 4 gives
  // 0.75.
  if (LevelOfAchievement > 4) return 1.0f;
  return static_cast<float>(ActualValue) / static_cast<float>(GetTargetValue(LevelOfAchievement));
}

// Targets here are race numbers, not amounts, so the lowest integer keeps a comparison of value
// and target from being met.
void AchievementWatcherChooseBase::SetActualValue() { ActualValue = std::numeric_limits<int32_t>::min(); }

void AchievementWatcherChooseBase::AchievementDataChanged(int32_t race) {
  const int32_t level = LevelWithTarget(race);
  if (level < 0) return;
  if (!IsSaved(level)) {
    AchieveLevel(level);
    engine::Log::warningf("Achievement {} = {}", TypeAchievementName(GetTypeAchievement()), TypeRaceName(race));
  }
  // Also reached when the race level was already saved, so repeating a choice can still complete
  // the group once the planets allow it.
  if (LevelOfAchievement == 2) CheckGroup();
}

std::vector<TypeRace> AchievementWatcherChooseBase::GetNecessaryRacesForFullComleteness() const {
  std::vector<TypeRace> races;
  // The first two levels hold the races, so their targets are the needed races; a later level is
  // the group level.
  for (int32_t level = 0; level < std::min(2, NumberOfLevels()); ++level)
    races.push_back(static_cast<TypeRace>(GetTargetValue(level)));
  return races;
}

void AchievementWatcherChooseBase::CheckGroup() {
  auto* planets = PlayerData::DataPlanets.get();
  if (!planets || NumberOfLevels() == 0) return;
  const std::vector<TypeRace> needed = GetNecessaryRacesForFullComleteness();
  std::vector<bool> marked(needed.size(), false);
  for (int i = 0; i < planets->GetNumberOfPlanets(); ++i) {
    PlanetItemWrapper* planet = planets->GetPlanetByIndex(i);
    if (!planet || !planet->PlanetProgressData) continue;
    const TypeRace own = GetPlanetRace(*planet->PlanetProgressData);
    const TypeRace actual = planet->PlanetProgressData->ActualRace();
    for (size_t r = 0; r < needed.size(); ++r) {
      // A race matches by the planet's mapped race or by its actual one. A race already marked is
      // passed over, so for Robots and Biomass two Robots planets mark only Robots.
      if (marked[r] || (needed[r] != own && needed[r] != actual)) continue;
      marked[r] = true;
      // One planet fills one place at most, even if its two races match two needed ones.
      break;
    }
  }
  if (!std::all_of(marked.begin(), marked.end(), [](bool m) { return m; })) return;
  AchieveLevel(NumberOfLevels() - 1);
  engine::Log::warningf("Achievement {} = {}", TypeAchievementName(GetTypeAchievement()), "COMPLITE!");
}

TypeRace AchievementWatcherChooseHybridOrCyborgs::GetPlanetRace(const PlanetProgressDataWrapper& progress) const {
  const TypeRace race = progress.ActualRace();
  // Hybrids stand for themselves; another race is traced to its parent, so a planet that has
  // evolved one step further still counts for the earlier choice.
  return race == TypeRace::Hybrids ? race : RaceTree::GetParentRace(race);
}

TypeRace AchievementWatcherChooseRobotsOrBiomasses::GetPlanetRace(const PlanetProgressDataWrapper& progress) const {
  return progress.ActualRace();
}

TypeRace AchievementWatcherChooseTemplarsOrChaoses::GetPlanetRace(const PlanetProgressDataWrapper& progress) const {
  return progress.ActualRace();
}

TypeRace AchievementWatcherChooseAllLastWays::GetPlanetRace(const PlanetProgressDataWrapper& progress) const {
  return RaceTree::GetParentRace(progress.ActualRace());
}

std::vector<TypeRace> AchievementWatcherChooseAllLastWays::GetNecessaryRacesForFullComleteness() const {
  return {TypeRace::Robots, TypeRace::Biomass, TypeRace::Templars, TypeRace::Chaos};
}

void AchievementWatcherChooseAllLastWays::AchievementDataChanged(int32_t) { Validate(); }

void AchievementWatcherChooseAllLastWays::Validate() {
  // Four races are needed and one planet marks one at most, so fewer than four planets can't
  // complete the group.
  if (PlayerData::DataPlanets && PlayerData::DataPlanets->GetNumberOfPlanets() > 3) CheckGroup();
}

void AchievementWatcherSuperCreature::AchievementDataChanged(int32_t race) {
  const int32_t level = LevelWithTarget(race);
  if (level < 0 || IsSaved(level)) return;
  AchieveLevel(level);
  engine::Log::warningf("Achievement {} = {}", TypeAchievementName(GetTypeAchievement()), TypeRaceName(race));
  int32_t summary = -1;
  // The count includes the first summary level. With four race levels and two summaries, the
  // second race gives count 2 and unlocks level 4; the fourth race then gives count 5 and unlocks
  // level 5.
  if (LevelOfAchievement == 2) summary = NumberOfLevels() - 2;
  if (LevelOfAchievement == 5) summary = NumberOfLevels() - 1;
  if (summary < 0) return;
  AchieveLevel(summary);
  engine::Log::warningf("Achievement {} = {}", TypeAchievementName(GetTypeAchievement()), summary);
}

void AchievementWatcherSuperCreature::Validate() {
  if (!PlayerData::DataProgress) return;
  // Goes through the event handler, which returns early for a saved level, so repeated validation
  // unlocks nothing twice.
  for (TypeRace race : {TypeRace::Robots, TypeRace::Chaos, TypeRace::Biomass, TypeRace::Templars})
    if (PlayerData::DataProgress->CreatureCollection().IsCreatureInCollection(24, race))
      AchievementDataChanged(static_cast<int32_t>(race));
}

int32_t AchievementWatcherUpgradeLevel::CountAtMaxLevel(int32_t planet) {
  auto* planets = PlayerData::DataPlanets.get();
  if (!planets) return 0;
  auto count = [](PlanetItemWrapper* item) {
    if (!item || !item->PlanetProgressData || !item->PlanetProgressData->PlanetImprovementsData) return 0;
    return item->PlanetProgressData->PlanetImprovementsData->NumberOfImprovementsThatHaveMaxLevel();
  };
  if (planet == -1) {
    int32_t sum = 0;
    for (int i = 0; i < planets->GetNumberOfPlanets(); ++i) sum += count(planets->GetPlanetByIndex(i));
    return sum;
  }
  // The range and the created check come before GetPlanet; a planet that fails them counts as 0.
  if (planet < 0 || planet >= planets->GetNumberOfPlanets() || !planets->IsPlanetCreated(planet)) return 0;
  return count(planets->GetPlanet(planet));
}

void AchievementWatcherUpgradeLevel::AchievementDataChanged(int32_t value) {
  engine::Log::warningf("Achievement {} changed with {}", TypeAchievementName(GetTypeAchievement()), value);
  for (int32_t level = 0; level < NumberOfLevels(); ++level) {
    // Each level is tested on its own planet, so level 4 (planet 2) can unlock while level 3
    // (planet 1) is still open.
    if (IsSaved(level) || CountAtMaxLevel(PlanetOfLevel(level)) < GetTargetValue(level)) continue;
    AchieveLevel(level);
    engine::Log::warningf("Achievement {} = {}", TypeAchievementName(GetTypeAchievement()), level);
  }
}

float AchievementWatcherUpgradeLevel::GetProgress() const {
  if (LevelOfAchievement > 6) return -1.0f;
  // Level 4 reads planet 2: 3 improvements at their top level against a target of 12 show 0.25.
  const int32_t planet = LevelOfAchievement <= 2 ? 0 : LevelOfAchievement - 2;
  return static_cast<float>(CountAtMaxLevel(planet)) / static_cast<float>(GetTargetValue(LevelOfAchievement));
}

void AchievementWatcherUnlockAchievements::SetActualValue() {
  ActualValue = PlayerData::DataAchievement ? PlayerData::DataAchievement->GetNumberOfUnlockAchievements() : 0;
}

int32_t AchievementWatcherUnlockAchievements::GetTargetValue(int32_t level) const {
  if (HasLevel(level) && level == NumberOfLevels() - 1) return AchievementDataBase::Current().GetNumberOfAchievements();
  return AchievementWatcherBase::GetTargetValue(level);
}

float AchievementWatcherUnlockAchievements::GetProgress() const {
  // Level 0 depends on an event and not on an amount, so it has no fraction to show.
  return LevelOfAchievement == 0 ? -1.0f : AchievementWatcherBase::GetProgress();
}

void AchievementWatcherUnlockAchievements::AchievementDataChanged(int32_t value) {
  if (LevelOfAchievement != 0) {
    AchievementWatcherBase::AchievementDataChanged(value);
    return;
  }
  SetActualValue();
  // With no level saved, an ordinary unlock event only updates the value; -1 alone opens level 0.
  if (value == -1 && HasLevel(0)) AchieveLevel(0);
}

void AchievementWatcherUnlockAchievements::Validate() {
  auto* platform = cloud::GamesAchievements::Get();
  if (!platform || !SocialServicesInitializer::IsAuthenticated()) return;
  platform->LoadAchievements([this](cloud::Status status, std::vector<cloud::PlatformAchievement> list) {
    // Answered later: the watcher may have been stopped meanwhile.
    if (status != cloud::Status::Success || !AchievementWatchersFactory::IsWatching(this)) return;
    if (LevelOfAchievement == 0 && HasLevel(0)) {
      // HasLevel(0) is false without a group, so Achievements is not null here.
      const std::string& first = Achievements->GetKey(0);
      if (std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.IsCompleted && a.Id == first; }))
        AchievementDataChanged(-1);
    }
    int32_t count = 0;
    for (const auto& entry : list) {
      if (!entry.IsCompleted) continue;
      ++count;
      // The handler call below may unlock the last level and stop this watcher, so this is asked
      // again for each completed entry.
      if (!AchievementWatchersFactory::IsWatching(this)) return;
      // The count runs up entry by entry: completed, open, completed against a target of 2 calls
      // the handler at the third entry.
      if (LevelOfAchievement > 0 && count >= GetTargetValue(LevelOfAchievement)) AchievementDataChanged(count);
    }
  });
}

}  // namespace Achievements
