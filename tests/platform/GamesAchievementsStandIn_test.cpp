/*
 * Checks the local achievements service from sign-in to the file that keeps the progress. Tests
 * sign in, report percentages through Report() and read the result back through List(), both of
 * which run frames until the callback has had time to answer. The store file is also looked at
 * directly, to see that refused reports leave no trace and that an unusable store is set aside
 * rather than lost. One test goes through the player's save as well, whose achievements fill a new
 * store after sign-in.
 */
#include "platform/GamesAchievementsStandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "goals/achievements/AchievementDataBase.h"
#include "platform/AchievementBanner.h"
#include "platform/GamesAchievementsRoute.h"

namespace {

namespace fs = std::filesystem;
using platform::GamesAchievementsRoute;
using platform::GamesAchievementsStandIn;

std::string KeyOf(TypeAchievement type, int level) {
  return AchievementDataBase::Current().GetGroupOfAchivements(type)->GetKey(level);
}

class GamesAchievementsStandInTest : public gametest::GameTest {
 protected:
  void SignIn() {
    SocialServicesInitializer::Init();
    app.run_frames(2);
    ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  }
  std::optional<bool> Report(const std::string& key, double percent) {
    // The optional tells three cases apart: accepted, refused and no answer at all. An unanswered
    // report equals neither true nor false, so it fails both kinds of expectation.
    std::optional<bool> answer;
    GamesAchievementsStandIn::instance().ReportProgress(key, percent, [&](bool ok) { answer = ok; });
    // The callback writes to the local above, so the answer has to arrive within these frames.
    app.run_frames(3);
    return answer;
  }
  std::vector<cloud::PlatformAchievement> List() {
    std::vector<cloud::PlatformAchievement> list;
    GamesAchievementsStandIn::instance().LoadAchievements(
        [&](cloud::Status status, std::vector<cloud::PlatformAchievement> entries) {
          EXPECT_EQ(status, cloud::Status::Success);
          list = std::move(entries);
        });
    app.run_frames(3);
    return list;
  }
  static bool Done(const std::vector<cloud::PlatformAchievement>& list, const std::string& key) {
    for (const auto& entry : list)
      if (entry.Id == key) return entry.IsCompleted;
    // A key that is not listed reads as not completed.
    return false;
  }
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> found;
    std::error_code ec;
    // The rest of the name after the prefix varies, so the prefix alone is matched. With the error
    // code a missing folder gives an empty result instead of an exception.
    for (const auto& entry : fs::directory_iterator(dataFolder / "gameservices", ec))
      if (entry.path().filename().string().starts_with("achievements.json.corrupt-")) found.push_back(entry.path());
    return found;
  }
};

TEST_F(GamesAchievementsStandInTest, ProgressIsKeptUntil100MarksTheKeyDoneAndOnlyThatFirstTimeShowsTheBanner) {
  SignIn();
  const std::string key = KeyOf(TypeAchievement::Merge, 0);
  EXPECT_EQ(Report(key, 40), true);
  EXPECT_FALSE(Done(List(), key));
  // The percentage is stored as reported, while the list gives a plain done or not done; 40 shows
  // in the store alone.
  EXPECT_EQ(GamesAchievementsRoute::Load()[key], 40);
  EXPECT_EQ(engine::GameObject::find(platform::AchievementBanner::ObjectName), nullptr);
  EXPECT_EQ(Report(key, 100), true);
  EXPECT_TRUE(Done(List(), key));
  EXPECT_NE(engine::GameObject::find(platform::AchievementBanner::ObjectName), nullptr);
  // The first banner must have run out before the second report of 100, or the search below would
  // find the old one and say nothing about a new one.
  app.run_seconds(platform::AchievementBanner::ShownSeconds + 0.5);
  EXPECT_EQ(Report(key, 100), true);
  EXPECT_EQ(engine::GameObject::find(platform::AchievementBanner::ObjectName), nullptr) << "done already";
  EXPECT_EQ(Report(key, 30), true);
  EXPECT_TRUE(Done(List(), key)) << "progress never goes back";
  // Every catalogue key is listed, in the catalogue's order.
  const auto list = List();
  ASSERT_EQ(static_cast<int>(list.size()), AchievementDataBase::Current().GetNumberOfAchievements());
  EXPECT_EQ(list.front().Id, KeyOf(TypeAchievement::Click, 0));
}

TEST_F(GamesAchievementsStandInTest, UnknownKeysAndSignedOutReportsFailAndTouchNothing) {
  SignIn();
  EXPECT_EQ(Report("not_a_key", 100), false);
  // The key looks like a path out of the folder; as it is not in the catalogue, it is refused like
  // the other and creates no file.
  EXPECT_EQ(Report("../../prefs", 100), false);
  EXPECT_FALSE(fs::exists(GamesAchievementsRoute::File()));
  ResetGame();
  // This key is valid, so being signed out is what makes the report fail.
  EXPECT_EQ(Report(KeyOf(TypeAchievement::Merge, 0), 100), false);
  EXPECT_FALSE(fs::exists(GamesAchievementsRoute::File()));
}

TEST_F(GamesAchievementsStandInTest, ACorruptStoreIsKeptAsideAndTheNextSignedInStartReportsTheSavedLevelsAgain) {
  const std::string merge = KeyOf(TypeAchievement::Merge, 0);
  const std::string settings = KeyOf(TypeAchievement::Settings, 0);
  fs::create_directories(dataFolder / "gameservices");
  // The JSON breaks off in the middle and names Merge at 10 percent. Merge being done at the end
  // can therefore come from the save alone, not from this file.
  std::ofstream(GamesAchievementsRoute::File()) << "{\"progress\": {\"" << merge << "\": 10";
  SaveData save;
  save.StatisticData.IsAchievementWasCleared = true;
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(TypeAchievement::Merge, merge));
  save.AchievementData.Achievements.push_back(std::make_shared<AchievementItem>(TypeAchievement::Settings, settings));
  // Both the broken store and the save must be on disk before the sign-in and LoadSaves below,
  // which are what read them.
  SaveController::SavePrefText("Data", engine::json::to_string(save));
  SignIn();
  PlayerData::LoadSaves();
  PlayerData::Init();
  app.run_frames(6);
  ASSERT_EQ(CorruptCopies().size(), 1u);
  std::ifstream kept(CorruptCopies().front());
  // The copy must hold the broken text byte for byte, so that nothing of the old store is lost.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"progress\": {\"" + merge + "\": 10");
  EXPECT_FALSE(log.with("the achievements store is unreadable; kept as achievements.json.corrupt-").empty());
  const auto list = List();
  EXPECT_TRUE(Done(list, merge)) << "the sync reported the save's levels again";
  EXPECT_TRUE(Done(list, settings));
  // Click is not in the save and stays open: the new store is filled from the saved levels, not by
  // marking everything done.
  EXPECT_FALSE(Done(list, KeyOf(TypeAchievement::Click, 0)));
}

TEST_F(GamesAchievementsStandInTest, AFolderInTheStoresPlaceIsKeptAsideAndProgressGoesOn) {
  fs::create_directories(GamesAchievementsRoute::File());
  // A file inside makes the folder non-empty, so the test can tell whether it was set aside whole;
  // the report still has to succeed in the same run.
  std::ofstream(GamesAchievementsRoute::File() / "inside") << "someone's file";
  SignIn();
  const std::string merge = KeyOf(TypeAchievement::Merge, 0);
  EXPECT_EQ(Report(merge, 100), true);
  ASSERT_EQ(CorruptCopies().size(), 1u);
  EXPECT_TRUE(fs::exists(CorruptCopies().front() / "inside"));
  EXPECT_TRUE(Done(List(), merge));
}

}  // namespace
