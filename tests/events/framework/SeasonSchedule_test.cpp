/*
 * Checks how a world's schedule text becomes seasons and how the seasons of several worlds are
 * combined. Each line of text is one season, normally a key with two dates; OnLoaded parses the
 * text and reports to its listeners, after which the manager answers for the actual season and the
 * leaderboard's season. SeasonManagersController starts downloads, counts the reports and compares
 * the worlds. Many answers depend on the clock, so tests set it with HardSetSyncTime first. The
 * download tests use the embedded server and must keep stepping the app until the answers arrive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"
#include "platform/EmbeddedServer.h"

namespace {

// 1.8.2019, 15.8.2019, 16.8.2019 and 30.8.2019 at midnight UTC.
constexpr double Aug1 = 1564617600, MidAugust = 1565827200, Aug16 = 1565913600, Aug30 = 1567123200;
constexpr double Day = 86400;

class SeasonScheduleTest : public gametest::GameTest {
 protected:
  SeasonScheduleTest() {
    TimeController::Init();
    PlayerData::DataTimers = std::make_unique<PlayerTimersDataWrapper>(timers);
  }
  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  // Parses text as if a download had succeeded. This happens before a controller gets the manager,
  // so the report raised in OnLoaded goes unheard by that controller.
  static std::shared_ptr<SeasonManager> Loaded(TypeGameEvent type, const std::string& text) {
    auto manager = std::make_shared<SeasonManager>(type);
    manager->OnLoaded({WWWLoaderResultStatus::Success, text});
    return manager;
  }
  // Steps the app until pred holds or five seconds have passed. The short sleep gives the server's
  // thread time to answer, and pred is asked once more at the end, so it must be harmless to call
  // repeatedly.
  bool RunUntil(const std::function<bool()>& pred) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(0.001f);
    }
    return pred();
  }

  PlayerTimersData timers;
};

// The lists dated and keys have one entry per expected season, in line order; actual and board are
// season ids, which equal the line's index counted from 0.
struct ScheduleCase {
  const char* name;
  std::string text;
  double now;
  std::vector<bool> dated;
  std::vector<std::string> keys;
  int actual;
  // Differs from actual in a single case: an hour after A ended, B is actual but has not started,
  // so the board is still A's. With no season before it, a season to come is its own board.
  int board;
};

TEST_F(SeasonScheduleTest, SchedulesGiveTheirSeasonsActualSeasonAndBoard) {
  const std::vector<ScheduleCase> cases = {
      {"two dated and a key alone",
       "A,1.8.2019,15.8.2019\nB,16.8.2019,30.8.2019\nC",
       Aug16 + Day,
       {true, true, false},
       {"A", "B", "C"},
       1,
       1},
      {"key alone on line 0", "K\nB,16.8.2019,30.8.2019", Aug16 + Day, {false, true}, {"K", "B"}, 0, 0},
      {"final line feed",
       "A,1.8.2019,15.8.2019\nB,16.8.2019,30.8.2019\n",
       Aug16 + Day,
       {true, true, false},
       {"A", "B", ""},
       1,
       1},
      {"four fields", "A,1.8.2019,15.8.2019,\nB,16.8.2019,30.8.2019", Aug16 + Day, {false, true}, {"A", "B"}, 0, 0},
      {"carriage returns and trailing blanks",
       "A ,1.8.2019 \t,15.8.2019\r\nB,16.8.2019,30.8.2019  \r",
       Aug16 + Day,
       {true, true},
       {"A", "B"},
       1,
       1},
      {"a leading blank stays in the key", " A,1.8.2019,15.8.2019", Aug1 + Day, {true}, {" A"}, 0, 0},
      {"an empty date field", "A,1.8.2019,\nB", Aug1, {false, false}, {"A", "B"}, 0, 0},
      {"bad date mid-file",
       "A,1.8.2019,15.8.2019\nB,32.8.2019,30.8.2019\nC,1.9.2019,15.9.2019",
       Aug1 + Day,
       {true, false, true},
       {"A", "B", "C"},
       0,
       0},
      {"bad date on the last line",
       "A,1.8.2019,15.8.2019\nB,16.8.2019,soon",
       Aug1 + Day,
       {true, false},
       {"A", "B"},
       0,
       0},
      {"a date at 1970", "A,1.1.1970,15.8.2019\nB,16.8.2019,30.8.2019", Aug16 + Day, {false, true}, {"A", "B"}, 0, 0},
      {"actual season still to come",
       "A,1.8.2019,15.8.2019\nB,16.8.2019,30.8.2019",
       MidAugust + 3600,
       {true, true},
       {"A", "B"},
       1,
       0},
      {"first season still to come", "A,16.8.2019,30.8.2019", MidAugust, {true}, {"A"}, 0, 0},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.now);
    int reports = 0;
    auto manager = std::make_shared<SeasonManager>(TypeGameEvent::BugsWorld);
    // Subscribed before OnLoaded, because the report is raised during that call.
    manager->OnSeasonManagerInitedEvent.add([&](TypeGameEvent type) {
      EXPECT_EQ(type, TypeGameEvent::BugsWorld);
      ++reports;
    });
    manager->OnLoaded({WWWLoaderResultStatus::Success, c.text});
    EXPECT_TRUE(manager->IsInited());
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(manager->GetSeasons().size(), c.dated.size());
    for (std::size_t i = 0; i < c.dated.size(); ++i) {
      EXPECT_EQ(manager->GetSeasons()[i].Id, static_cast<int>(i));
      EXPECT_EQ(manager->GetSeasons()[i].IsDated(), c.dated[i]) << "line " << i;
      EXPECT_EQ(manager->GetSeasons()[i].LeaderboardKey, c.keys[i]) << "line " << i;
    }
    ASSERT_NE(manager->GetActualSeason(), nullptr);
    EXPECT_EQ(manager->GetActualSeason()->Id, c.actual);
    ASSERT_NE(manager->GetCorrectLeaderboard(), nullptr);
    EXPECT_EQ(manager->GetCorrectLeaderboard()->Id, c.board);
  }
}

TEST_F(SeasonScheduleTest, DatesAreUtcSecondsAndBadOnesAreLoggedWithWorldLineAndText) {
  auto manager = Loaded(TypeGameEvent::WorldOfRaptors, "A,1.8.2019,15.8.2019 12:30\nB,16.8.2019 7:05:09,x");
  EXPECT_EQ(manager->GetSeasons()[0].StartDate, Aug1);
  // The time of day is optional: 12:30 adds 45000 seconds to midnight.
  EXPECT_EQ(manager->GetSeasons()[0].EndDate, MidAugust + 12 * 3600 + 30 * 60);
  // The x is no date, and the line's start is not kept either: a season has both dates or neither.
  EXPECT_EQ(manager->GetSeasons()[1].StartDate, -1);
  EXPECT_EQ(manager->GetSeasons()[1].EndDate, -1);
  EXPECT_THAT(log.with("Season info of WorldOfRaptors: "), ::testing::SizeIs(2));
  auto bad = log.with("cannot be read");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_THAT(bad[0], ::testing::HasSubstr("WorldOfRaptors"));
  EXPECT_THAT(bad[0], ::testing::HasSubstr("line 1"));
  EXPECT_THAT(bad[0], ::testing::HasSubstr("B,16.8.2019 7:05:09,x"));
}

TEST_F(SeasonScheduleTest, AFailedDownloadLeavesNoSeasonsButStillReports) {
  auto manager = std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors);
  int reports = 0;
  manager->OnSeasonManagerInitedEvent.add([&](TypeGameEvent) { ++reports; });
  // A failed download has to be reported too, or whoever counts the reports would wait for ever.
  manager->OnLoaded({WWWLoaderResultStatus::Fail, ""});
  EXPECT_FALSE(manager->IsInited());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(manager->GetActualSeason(), nullptr);
  EXPECT_EQ(manager->GetCorrectLeaderboard(), nullptr);
  EXPECT_EQ(manager->GetSeason(0), nullptr);
}

TEST_F(SeasonScheduleTest, AtTheEndSecondASeasonIsBothInProgressAndFinished) {
  // Designated initializers have to follow the order of the members, which is why the end comes
  // before the start.
  SeasonInfo season{.EndDate = Aug30, .Id = 0, .LeaderboardKey = "A", .StartDate = Aug16};
  struct Moment {
    double now;
    bool willStart, inProgress, finished;
  };
  // Both ends belong to the season. At the start second it is no longer to come; at the end second
  // it is in progress and finished at once, so code that asks both has to choose which comes
  // first.
  for (const Moment& m :
       {Moment{Aug16 - 1, true, false, false}, Moment{Aug16, false, true, false}, Moment{Aug30 - 1, false, true, false},
        Moment{Aug30, false, true, true}, Moment{Aug30 + 1, false, false, true}}) {
    SCOPED_TRACE(m.now);
    EXPECT_EQ(season.WillBeStart(m.now), m.willStart);
    EXPECT_EQ(season.IsInProgress(m.now), m.inProgress);
    EXPECT_EQ(season.IsFinished(m.now), m.finished);
  }
  SeasonInfo undated{.EndDate = -1, .Id = 1, .LeaderboardKey = "B", .StartDate = -1};
  // An end of -1 lies before both moments asked about, so undated seasons need a check of their
  // own to avoid counting as finished.
  EXPECT_FALSE(undated.WillBeStart(0) || undated.IsInProgress(0) || undated.IsFinished(Aug30));
}

TEST_F(SeasonScheduleTest, NextSeasonIsTheEarliestFutureStartTiesGoingToTheHigherType) {
  SetNow(Aug1);
  struct Case {
    const char* name;
    std::vector<std::pair<TypeGameEvent, std::string>> schedules;
    TypeGameEvent type;
    // 0 stands for no future start; the type is then BugsWorld, so the start has to be looked at
    // before the type.
    double start;
  };
  const std::vector<Case> cases = {
      {"none in the future", {{TypeGameEvent::WorldOfRaptors, "A,1.7.2019,30.8.2019"}}, TypeGameEvent::BugsWorld, 0},
      {"no managers", {}, TypeGameEvent::BugsWorld, 0},
      {"earliest wins",
       {{TypeGameEvent::WorldOfRaptors, "A,16.8.2019,30.8.2019"}, {TypeGameEvent::BugsWorld, "B,15.8.2019,30.8.2019"}},
       TypeGameEvent::BugsWorld,
       MidAugust},
      {"equal starts go to the higher type",
       {{TypeGameEvent::Ocean, "O,15.8.2019,30.8.2019"}, {TypeGameEvent::WorldOfRaptors, "A,15.8.2019,30.8.2019"}},
       TypeGameEvent::Ocean,
       MidAugust},
      {"a lone future start of the first world",
       {{TypeGameEvent::WorldOfRaptors, "A,15.8.2019,30.8.2019"}, {TypeGameEvent::BugsWorld, "B"}},
       TypeGameEvent::WorldOfRaptors,
       MidAugust},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeasonManagersController controller;
    for (const auto& [type, text] : c.schedules) controller.AddSeasonManager(type, Loaded(type, text), "unused");
    EXPECT_EQ(controller.GetNextEventSeason(), std::make_pair(c.type, c.start));
  }
}

TEST_F(SeasonScheduleTest, CurrentEventIsTheFirstManagerWhoseActualSeasonRuns) {
  SetNow(Aug16 + Day);
  SeasonManagersController controller;
  controller.AddSeasonManager(TypeGameEvent::Ocean, Loaded(TypeGameEvent::Ocean, "O,1.8.2019,15.8.2019"), "");
  EXPECT_FALSE(controller.HasActiveEvent());
  // WorldOfRaptors is also the answer when nothing runs, so only the flag from HasActiveEvent or
  // GetActiveEvent shows whether it is real.
  EXPECT_EQ(controller.GetCurrentActiveEvent(), TypeGameEvent::WorldOfRaptors);
  EXPECT_EQ(controller.GetActiveEvent(), std::make_pair(false, TypeGameEvent::WorldOfRaptors));
  controller.AddSeasonManager(TypeGameEvent::BugsWorld, Loaded(TypeGameEvent::BugsWorld, "B,16.8.2019,30.8.2019"), "");
  controller.AddSeasonManager(TypeGameEvent::WorldOfRaptors,
                              Loaded(TypeGameEvent::WorldOfRaptors, "A,16.8.2019,30.8.2019"), "");
  // Ocean's season is over and both later worlds are running. BugsWorld wins because it was added
  // before WorldOfRaptors, not because of its type.
  EXPECT_EQ(controller.GetActiveEvent(), std::make_pair(true, TypeGameEvent::BugsWorld));
}

TEST_F(SeasonScheduleTest, ThreeDownloadsOneFailingCallBackOnceAtTheThirdAnswer) {
  SetNow(Aug16 + Day);
  platform::EmbeddedServer& server = platform::EmbeddedServer::instance();
  int answered = 0;
  server.add_route("test/schedule/a", [&](const platform::EmbeddedServer::Request&, engine::SchemeResponse& r) {
    ++answered;
    r.body = "A,16.8.2019,30.8.2019";
  });
  server.add_route("test/schedule/b", [&](const platform::EmbeddedServer::Request&, engine::SchemeResponse& r) {
    ++answered;
    r.status = 500;
  });
  server.add_route("test/schedule/c", [&](const platform::EmbeddedServer::Request&, engine::SchemeResponse& r) {
    ++answered;
    r.body = "C\n";
  });
  // No rows: the test makes the managers itself.
  GameEventDB::Current().GameEvents.clear();
  SeasonManagersController controller;
  std::vector<int> callbacks;
  // Notes the count at the moment of each call, so a single 3 proves both that the callback ran
  // once and that it waited for the third report.
  controller.Init([&] { callbacks.push_back(controller.GetInitedManagers()); });
  controller.AddSeasonManager(TypeGameEvent::WorldOfRaptors,
                              std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors),
                              platform::EmbeddedServer::url("test/schedule/a"));
  controller.AddSeasonManager(TypeGameEvent::BugsWorld, std::make_shared<SeasonManager>(TypeGameEvent::BugsWorld),
                              platform::EmbeddedServer::url("test/schedule/b"));
  controller.AddSeasonManager(TypeGameEvent::Ocean, std::make_shared<SeasonManager>(TypeGameEvent::Ocean),
                              platform::EmbeddedServer::url("test/schedule/c"));
  ASSERT_TRUE(RunUntil([&] { return controller.GetInitedManagers() == 3; }));
  for (int i = 0; i < 20; ++i) app.step(0.01f);
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(callbacks, std::vector<int>{3});
  EXPECT_TRUE(controller.GetSeasonManager(TypeGameEvent::WorldOfRaptors)->IsInited());
  // The answer with status 500 counted as a report but left this manager without seasons.
  EXPECT_FALSE(controller.GetSeasonManager(TypeGameEvent::BugsWorld)->IsInited());
  EXPECT_EQ(controller.GetSeasonManager(TypeGameEvent::BugsWorld)->GetActualSeason(), nullptr);
  EXPECT_EQ(controller.GetSeasonManager(TypeGameEvent::Ocean)->GetActualSeason()->Id, 0);
}

// The space map's retry of a world without data: the schedule comes again from its row's link, and of two retries
// the latest, still waiting, hears the manager report.
TEST_F(SeasonScheduleTest, AReloadDownloadsTheRowsScheduleAgainForTheLatestRetry) {
  SetNow(Aug16 + Day);
  platform::EmbeddedServer& server = platform::EmbeddedServer::instance();
  // Counted on the server's thread.
  std::atomic<int> asked = 0;
  server.add_route("test/reload/broken",
                   [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& r) { r.status = 500; });
  server.add_route("test/reload/raptors", [&](const platform::EmbeddedServer::Request&, engine::SchemeResponse& r) {
    ++asked;
    r.body = "A,16.8.2019,30.8.2019";
  });
  GameEventDBItem row;
  row.Name = TypeGameEvent::WorldOfRaptors;
  // A reload takes its address from this row, while the first download below uses the one passed
  // to AddSeasonManager. That is how the first can fail and the retries succeed.
  row.link.Android = platform::EmbeddedServer::url("test/reload/raptors");
  GameEventDB::Current().GameEvents = {row};
  SeasonManagersController controller;
  auto manager = std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors);
  controller.AddSeasonManager(TypeGameEvent::WorldOfRaptors, manager,
                              platform::EmbeddedServer::url("test/reload/broken"));
  ASSERT_TRUE(RunUntil([&] { return controller.GetInitedManagers() == 1; }));
  ASSERT_FALSE(manager->IsInited());

  int earlier = 0, latest = 0;
  EXPECT_TRUE(controller.ReloadSchedule(TypeGameEvent::WorldOfRaptors, [&] { ++earlier; }));
  // The second request takes the first one's place as the listener, but both downloads still run,
  // which is why asked reaches 2 below.
  EXPECT_TRUE(controller.ReloadSchedule(TypeGameEvent::WorldOfRaptors, [&] { ++latest; }));
  EXPECT_FALSE(controller.ReloadSchedule(TypeGameEvent::BugsWorld, [&] { ++earlier; })) << "a world without one";
  // Waiting for both answers matters: latest alone could be reached with the other download still
  // on its way.
  ASSERT_TRUE(RunUntil([&] { return asked == 2 && latest > 0; }));
  for (int i = 0; i < 20; ++i) app.step(0.01f);
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(latest, 1) << "once, though both downloads reported";
  ASSERT_NE(manager->GetActualSeason(), nullptr);
  EXPECT_EQ(manager->GetActualSeason()->Id, 0);
  EXPECT_EQ(controller.GetInitedManagers(), 1) << "the controller counts each world's first report alone";
}

}  // namespace
