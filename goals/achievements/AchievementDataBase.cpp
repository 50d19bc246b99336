/*
 * Serves the achievement catalogue with the text keys and rewards that go with it. Current gives
 * the catalogue set by Use, if there is one, and otherwise the shipped asset, loaded on first
 * need. Both paths run CountAchievements before the catalogue is handed out, because the total is
 * not part of the record that is read.
 */
#include "goals/achievements/AchievementDataBase.h"

#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"
#include "kit/Localizator.h"

std::string_view TypeAchievementName(TypeAchievement type) {
  // Indexed by the enumeration's number, so the order here must follow TypeAchievement; the names
  // are also part of the text keys.
  static constexpr std::array<std::string_view, NumberOfAchievementTypes> names = {
      "Click",          "Merge",          "FinishEra",          "ChooseHybridsCyborgs", "ChooseRobotBiomass",
      "ChooseTemplarsAndChaos", "ChooseAllTypes", "SuperCreature", "UnlockCreatures", "PurchaseUpgrades",
      "UpgradeMaxLevel", "PurchaseCreature", "CollectFromPiggyBank", "Settings", "Credits", "SwitchBetweenEras",
      "DoNothing",      "FullPiggyBank",  "ReturnToTheGame",    "UnlockAchievements",   "SpaceMissions",
      "PlanetPurchase"};
  const auto index = static_cast<int32_t>(type);
  return index >= 0 && index < NumberOfAchievementTypes ? names[static_cast<size_t>(index)] : std::string_view{};
}

int32_t GroupAchievements::GetLevelByKey(const std::string& key) const {
  for (size_t i = 0; i < Achievements.size(); ++i)
    if (Achievements[i].AndroidKey == key) return static_cast<int32_t>(i);
  return -1;
}

std::string GroupAchievements::GetNameOfAchievment(int32_t level) const {
  // Level 0 of Merge asks for "achievement_Merge_0_name"; the level is not checked against the
  // group.
  return Localizator::Translate(fmt::format("achievement_{}_{}_name", TypeAchievementName(TypeAchievement), level));
}

std::string GroupAchievements::GetDescriptionOfAchievment(int32_t level) const {
  return Localizator::Translate(
      fmt::format("achievement_{}_{}_description", TypeAchievementName(TypeAchievement), level));
}

namespace {
std::optional<AchievementDataBase>& Replaced() {
  // A static inside the function exists by its first use, whatever order the program's globals are
  // initialised in.
  static std::optional<AchievementDataBase> replaced;
  static const bool joinedProcessState =
      engine::ProcessState::join("AchievementDataBase", [] { replaced.reset(); });
  (void)joinedProcessState;
  return replaced;
}
}  // namespace

void AchievementDataBase::Use(AchievementDataBase catalogue) {
  catalogue.CountAchievements();
  // A second Use overwrites the first catalogue in place, so group pointers taken from that one no
  // longer hold.
  Replaced() = std::move(catalogue);
}

const AchievementDataBase& AchievementDataBase::Current() {
  if (const auto& replaced = Replaced()) return *replaced;
  // Read once from the shipped data; nothing changes it.
  static const AchievementDataBase db = [] {
    AchievementDataBase read;
    // Without the asset the empty catalogue is kept for the process; the load is not tried again.
    if (auto loaded = engine::Resources::first<AchievementDataBase>())
      read = *loaded;
    else
      engine::Log::error("AchievementDataBase: no achievement catalogue asset");
    read.CountAchievements();
    return read;
  }();
  return db;
}

void AchievementDataBase::CountAchievements() {
  numberOfAchievements = 0;
  for (const auto& group : All) numberOfAchievements += group.GetNumberOfAchievements();
}

const GroupAchievements* AchievementDataBase::GetGroupOfAchivements(TypeAchievement type) const {
  for (const auto& group : All)
    if (group.TypeAchievement == type) return &group;
  return nullptr;
}

AchievementReward AchievementDataBase::GetRewardByLevel(int32_t level) const {
  // Worked out in 64 bits, so the smallest int32_t minus one cannot overflow; level 0 gives -1 and
  // takes the error path.
  const int64_t index = static_cast<int64_t>(level) - 1;
  if (index < 0 || index >= static_cast<int64_t>(RewardsByLevel.size())) {
    engine::Log::error(fmt::format("No such reward level {}", index));
    return {};
  }
  return RewardsByLevel[static_cast<size_t>(index)];
}
