#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "engine/json/Json.h"
#include "goals/achievements/AchievementDataBase.h"

namespace gametest {

// The games services' achievements as a test sees them: every report and list request kept, answered when the
// test says so.
class FakeGamesAchievements : public cloud::IGamesAchievements {
 public:
  void ReportProgress(const std::string& key, double percent, std::function<void(bool)> done) override {
    reports.emplace_back(key, percent);
    answers.push_back(std::move(done));
  }
  void LoadAchievements(std::function<void(cloud::Status, std::vector<cloud::PlatformAchievement>)> done) override {
    ++loads;
    if (done) done(cloud::Status::Success, list);
  }
  void ShowAchievementsScreen() override { ++screens; }

  std::vector<std::string> ReportedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, percent] : reports) keys.push_back(key);
    return keys;
  }

  std::vector<std::pair<std::string, double>> reports;
  std::vector<std::function<void(bool)>> answers;
  std::vector<cloud::PlatformAchievement> list;
  int loads = 0;
  int screens = 0;
};

// A catalogue of one level per type with a target nobody reaches, keys "<type>_<level>"; a test gives the groups
// it looks at their own targets.
inline AchievementDataBase QuietCatalogue() {
  AchievementDataBase db;
  for (int type = 0; type < NumberOfAchievementTypes; ++type) {
    GroupAchievements group;
    group.TypeAchievement = static_cast<TypeAchievement>(type);
    group.Achievements.push_back({"", fmt::format("{}_0", type), "", "ui/icons/achievements", 1e9, 1});
    db.All.push_back(std::move(group));
  }
  db.RewardsByLevel = {{TypeMoney::Diamond, 5}};
  return db;
}

inline void SetTargets(AchievementDataBase& db, TypeAchievement type, const std::vector<double>& targets) {
  auto& group = db.All[static_cast<size_t>(type)];
  group.Achievements.clear();
  for (size_t level = 0; level < targets.size(); ++level)
    group.Achievements.push_back(
        {"", fmt::format("{}_{}", static_cast<int>(type), level), "", "ui/icons/achievements", targets[level], 1});
}

inline std::string Key(TypeAchievement type, int level) { return fmt::format("{}_{}", static_cast<int>(type), level); }

// The player data started over a save the test built, with the catalogue the test built.
class AchievementWatchersTest : public GameTest {
 protected:
  AchievementWatchersTest() { cloud::GamesAchievements::Set(&platform); }

  static SaveData ClearedSave() {
    SaveData save;
    save.StatisticData.IsAchievementWasCleared = true;
    return save;
  }
  void Start(const SaveData& save, const AchievementDataBase& db, bool signedIn = false) {
    SaveController::SavePrefText("Data", engine::json::to_string(save));
    Restart(db, signedIn);
  }
  void Start(const AchievementDataBase& db, bool signedIn = false) { Start(ClearedSave(), db, signedIn); }
  // Another run over what is stored; signed in, the player is signed in before the player data starts.
  void Restart(const AchievementDataBase& db, bool signedIn = false) {
    if (PlayerData::IsInited()) PlayerData::Save(false);
    ResetGame();
    cloud::GamesAchievements::Set(&platform);
    AchievementDataBase::Use(db);
    if (signedIn) {
      SocialServicesInitializer::Init();
      app.run_frames(2);
      ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
    }
    PlayerData::LoadSaves();
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
    PlayerData::DataAchievement->UnlockAchievementEvent.add([this](int32_t n) { unlockEvents.push_back(n); });
  }
  static PlayerAchievementDataWrapper& Data() { return *PlayerData::DataAchievement; }
  static std::vector<std::string> SavedKeys() {
    std::vector<std::string> keys;
    for (const auto& item : Data().GetData().Achievements) keys.push_back(item->Key);
    return keys;
  }

  FakeGamesAchievements platform;
  std::vector<int32_t> unlockEvents;
};

}  // namespace gametest
