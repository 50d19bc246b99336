/*
 * Checks which world's score a season board puts on the player's row when the board's world is not
 * the one running. The test writes schedule files that leave only Avian in season, starts the game
 * on them, and gives three worlds different unrewarded scores. It then opens each board with the
 * same loaded rows and reads the second row's score. The schedules have to be in place before the
 * game starts, and the scores before a popup opens.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/leaderboards/EventLeaderboardPopup.h"
#include "events/world/EventDataWrapper.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "goals/leaderboards/LeaderboardsManager.h"
#include "support/GameDriver.h"

// A world's season board while another world's season runs: the Ocean and Avian boards show the player with the
// running event's score, the others with their own world's.
namespace {

using gametest::GameDriver;
namespace fs = std::filesystem;

// "D.M.YYYY H:MM:SS" of a UTC second, as the schedules write dates.
std::string Date(std::time_t t) {
  // The tm fields count months from 0 and years from 1900, hence the additions. Second 0 gives
  // "1.1.1970 0:00:00".
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{}.{}.{} {}:{:02}:{:02}", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                     tm.tm_sec);
}

class RunningEventBoardScoreTest : public ::testing::Test {
 protected:
  RunningEventBoardScoreTest() { engine::Log::set_echo(false); }
  ~RunningEventBoardScoreTest() override { engine::Log::set_echo(true); }

  // Adds an unrewarded season to the world's data, then has the world read its score from there,
  // so the push must come first.
  static void Score(TypeGameEvent type, double score) {
    auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
    world->GetSeasonDatas()->push_back({0, 0, SeasonData::Unrewarded, score});
    world->LoadUnrewardedScore();
  }
  // The loaded own score is 10, which no case expects, so a board that ignored the season scores
  // would fail. The rival's 90000 keeps the player in the second row for each score used.
  static std::shared_ptr<LeaderboardData> Board() {
    auto row = [](const std::string& id, int rank, int64_t score, bool own) {
      return std::make_shared<LeaderboardItem>(id, rank, LeaderboardsManager::GetFakeSprite(), "Name " + id, score,
                                               false, own);
    };
    auto board = std::make_shared<LeaderboardData>(1);
    board->SetPlayers({row("a", 1, 90000, false), row("me", 2, 10, true)});
    board->SetPlayer(row("me", 2, 10, true));
    board->SetPlayersLoadingStatus(true);
    board->SetPlayerLoadingStatus(true);
    return board;
  }

  GameDriver game;
};

TEST_F(RunningEventBoardScoreTest, WhileAvianRunsTheOceanAndAvianBoardsShowAviansScore) {
  // Only Avian's season runs now; the others' are over.
  const std::time_t now = std::time(nullptr);
  const fs::path folder = game.DataFolder() / "schedules";
  fs::create_directories(folder);
  for (const char* world : {"WorldOfRaptors", "BugsWorld", "Ocean"})
    std::ofstream(folder / (std::string(world) + ".txt")) << "s0,1.8.2019,15.8.2019";
  // The season began a day ago and ends in five days, so it is running whenever the test is run.
  std::ofstream(folder / "Avian.txt") << "a0," << Date(now - 86400) << "," << Date(now + 5 * 86400);
  // The setting names the folder just filled and must be loaded before StartGame.
  engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + folder.string() + R"("})", "test settings");
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return GameEventSystem::IsGameEventInProgress(TypeGameEvent::Avian); }, 1200));
  ASSERT_EQ(GameEventSystem::GetCurrentEvent(), TypeGameEvent::Avian);
  // The three scores differ, so the text shows which world it came from. The fractions check
  // truncation: 77.9 must read 77 and 4321.7 must read 4321, where rounding would give 78 and
  // 4322.
  Score(TypeGameEvent::WorldOfRaptors, 77.9);
  Score(TypeGameEvent::Ocean, 300);
  Score(TypeGameEvent::Avian, 4321.7);

  struct Case {
    TypeGameEvent board;
    const char* shown;  // the own row's score, truncated
  };
  // Ocean has 300 of its own but must show Avian's 4321, while WorldOfRaptors keeps its own 77.
  const Case cases[] = {
      {TypeGameEvent::Ocean, "4321"}, {TypeGameEvent::Avian, "4321"}, {TypeGameEvent::WorldOfRaptors, "77"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(TypeGameEventName(c.board));
    EventLeaderboardPopup* popup = EventLeaderboardPopup::Open(c.board, Board());
    ASSERT_NE(popup, nullptr);
    game.Seconds(1);
    ASSERT_TRUE(popup->loadedPanel->active_self());
    EXPECT_EQ(popup->generalLeaderboardItems[1]->scoreText->text, c.shown);
    ASSERT_TRUE(game.Click(game.InPopup<EventLeaderboardPopup>("Close")));
    // The popup must be gone before the next case, or the lookup by type could find the old one.
    ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventLeaderboardPopup>() == nullptr; }, 120));
  }
}

}  // namespace
