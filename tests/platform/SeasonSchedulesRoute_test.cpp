/*
 * Checks the season schedules that the embedded server answers for each world, both the ones it
 * makes from its clock and fixed ones read from a folder. The fixture pins that clock, so the
 * dates can be compared with a known moment. The made schedules are fed through the game's own
 * `SeasonManager`, which shows that the client can parse them and picks the intended season.
 * Process-wide state is reset before and after each test, since the clock and the settings outlive
 * the fixture.
 */
#include "platform/SeasonSchedulesRoute.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/services/Config.h"
#include "events/framework/SeasonManager.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;
using platform::EmbeddedServer;
using platform::SeasonSchedulesRoute;

constexpr double Now = 1800000000;  // the server's clock in these tests
constexpr double Day = 86400;

class SeasonSchedulesRouteTest : public ::testing::Test {
 protected:
  SeasonSchedulesRouteTest() {
    engine::ProcessState::reset_all();
    // Set after the reset and before the first request, so that the schedules are worked out from
    // `Now`.
    SeasonSchedulesRoute::SetClock([] { return Now; });
    server.start();
    SeasonSchedulesRoute::add_to(server);
  }
  ~SeasonSchedulesRouteTest() override {
    server.stop();
    engine::ProcessState::reset_all();
  }
  static std::shared_ptr<WebRequest> Get(const std::string& world) {
    auto r = WebRequest::get(EmbeddedServer::url(std::string("events/schedule/") + world));
    r->send();
    engine::WebRequestManager::instance().poll();
    return r;
  }

  EmbeddedServer server;
};

TEST_F(SeasonSchedulesRouteTest, EachWorldHasAFinishedSeasonACurrentOneForDaysAndTheNextOnesKey) {
  struct Case {
    const char* world;
    bool running;  // else the current season is still to come
  };
  const Case cases[] = {{"WorldOfRaptors", true}, {"BugsWorld", true}, {"Ocean", true}, {"Avian", false}};
  double currentEnds[4] = {};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    auto answer = Get(c.world);
    ASSERT_EQ(answer->result(), WebRequest::Result::Success);
    // The same event type is used for all four worlds, as the manager serves here to parse the
    // text and choose a season.
    SeasonManager manager(TypeGameEvent::WorldOfRaptors);
    manager.OnLoaded({WWWLoaderResultStatus::Success, answer->text()});
    ASSERT_EQ(manager.GetSeasons().size(), 3u);
    const SeasonInfo& finished = manager.GetSeasons()[0];
    const SeasonInfo& current = manager.GetSeasons()[1];
    EXPECT_TRUE(finished.IsFinished(Now));
    EXPECT_EQ(current.IsInProgress(Now), c.running);
    EXPECT_EQ(current.WillBeStart(Now), !c.running);
    if (c.running) {
      // Between an hour and a week is left, so a running season neither ends at once nor drags on.
      EXPECT_GT(current.EndDate - Now, 3600);
      EXPECT_LT(current.EndDate - Now, 7 * Day);
    } else {
      // Days away, so the calendar counts down to it.
      EXPECT_GT(current.StartDate - Now, Day);
      EXPECT_LT(current.StartDate - Now, 7 * Day);
      EXPECT_GT(current.EndDate - current.StartDate, 7 * Day);
    }
    EXPECT_LT(finished.EndDate, current.StartDate);
    // The third season has a key but no dates, so it is known before it is scheduled.
    EXPECT_FALSE(manager.GetSeasons()[2].IsDated());
    EXPECT_FALSE(manager.GetSeasons()[2].LeaderboardKey.empty());
    // Compares addresses, so the manager must point into its own list; `current` is a reference
    // into that list for the same reason.
    ASSERT_EQ(manager.GetActualSeason(), &current);
    currentEnds[i++] = current.EndDate;
  }
  // Staggered: no two worlds end their seasons together.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(currentEnds[a], currentEnds[b]);
}

TEST_F(SeasonSchedulesRouteTest, AFolderSettingServesFixedFilesAndOnlyWorldNamesAreAnswered) {
  const fs::path folder = fs::temp_directory_path() / ("glimmora-schedules-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "BugsWorld.txt") << "fixed,1.8.2019,15.8.2019\n";
  // Placed one level above the served folder, just where "../secret" with .txt added would lead.
  std::ofstream(folder.parent_path() / "secret.txt") << "not a schedule";
  // From here on the files in the folder replace the made schedules, and a world without a file
  // gets 404 instead of a made one.
  engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + folder.string() + R"("})");
  EXPECT_EQ(Get("BugsWorld")->text(), "fixed,1.8.2019,15.8.2019\n");
  EXPECT_EQ(Get("WorldOfRaptors")->response_code(), 404);  // no file for it
  // "BugsWorld.txt" does exist in the folder, but it is not a world's name, so the extension must
  // not be accepted from the caller.
  for (const char* name : {"../secret", "..%2Fsecret", "Unknown", "BugsWorld.txt", ""})
    EXPECT_EQ(Get(name)->response_code(), 404) << name;
  // Drops the folder setting before the folder itself is deleted.
  engine::Config::instance().reset();
  fs::remove_all(folder);
  fs::remove(folder.parent_path() / "secret.txt");
}

}  // namespace
