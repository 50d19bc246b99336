#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TypeAchievement.h"
#include "core/data/TypeMoney.h"
#include "engine/json/Record.h"

// One level of an achievement. Its platform key is the level's key everywhere: the saved record, the report, the
// sync.
struct AchievementDBItem {
  std::string Name;
  std::string AndroidKey;
  std::string IosKey;
  std::string Icon;  // the level's picture, by its art name
  double TargetValue = 0;
  int32_t RewardLevel = 0;

  const std::string& GetKey() const { return AndroidKey; }
};
ENGINE_RECORD(AchievementDBItem, Name, AndroidKey, IosKey, Icon, TargetValue, RewardLevel)

struct AchievementReward {
  TypeMoney MoneyType = TypeMoney::Free;
  double Amount = 0;
};
ENGINE_RECORD(AchievementReward, MoneyType, Amount)

// The levels of one achievement type, easiest first; the index is the level.
struct GroupAchievements {
  ::TypeAchievement TypeAchievement = ::TypeAchievement::Click;
  std::vector<AchievementDBItem> Achievements;

  int32_t GetNumberOfAchievements() const { return static_cast<int32_t>(Achievements.size()); }
  // The caller keeps level inside 0..GetNumberOfAchievements() - 1.
  const AchievementDBItem& GetAchievement(int32_t level) const { return Achievements.at(static_cast<size_t>(level)); }
  const AchievementDBItem& operator[](int32_t level) const { return GetAchievement(level); }
  const std::string& GetKey(int32_t level) const { return GetAchievement(level).GetKey(); }
  // -1 when no level has the key.
  int32_t GetLevelByKey(const std::string& key) const;
  std::string GetNameOfAchievment(int32_t level) const;
  std::string GetDescriptionOfAchievment(int32_t level) const;
};
ENGINE_RECORD(GroupAchievements, TypeAchievement, Achievements)

// The achievement catalogue, read from its data asset on first use and kept for the process.
class AchievementDataBase {
 public:
  static constexpr std::string_view asset_type = "AchievementDataBase";

  static const AchievementDataBase& Current();
  // Plays with another catalogue until the process state is reset (tests, before the watchers start).
  static void Use(AchievementDataBase catalogue);
  // Null when the catalogue has no group of the type.
  const GroupAchievements* GetGroupOfAchivements(TypeAchievement type) const;
  int32_t GetNumberOfGroups() const { return static_cast<int32_t>(All.size()); }
  int32_t GetNumberOfAchievements() const { return numberOfAchievements; }
  // Reward level n is entry n - 1; any other logs and gives the empty reward.
  AchievementReward GetRewardByLevel(int32_t level) const;
  // Counts the levels; done once the asset is read.
  void CountAchievements();

  std::vector<GroupAchievements> All;
  std::vector<AchievementReward> RewardsByLevel;

 private:
  int32_t numberOfAchievements = 0;
};
ENGINE_RECORD(AchievementDataBase, All, RewardsByLevel)

// The member name of the type ("Merge"), as the text keys use it; "" outside the enumeration.
std::string_view TypeAchievementName(TypeAchievement type);
inline constexpr int32_t NumberOfAchievementTypes = 22;
