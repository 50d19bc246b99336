#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "EventRun.h"
#include "GameRun.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "events/framework/GameEventSystemData.h"

// The built game started on a save that holds event worlds: the schedules come from the built-in server, the
// all-events score is posted once they have all answered, and the event save goes back as it was but for the place
// of a season that has ended.
namespace {

using namespace gamerun;

class EventWorldsRunTest : public GameRunTest {
 protected:
  EventWorldsRunTest() : GameRunTest("eventworlds") {}
  // The event save a player of two seasons has: 300 and 700.25 in BugsWorld, 12 running in WorldOfRaptors.
  std::string WriteFixture() {
    GameEventSystemData record;
    record.BugsWorld.Amber = 4321.5;
    record.BugsWorld.SeasonsData = {{0, 0, 3, 300}, {0, 1, -1, 700.25}};
    record.WorldOfRaptors.SeasonsData = {{2, 1, -1, 12}};
    record.WorldOfRaptors.Creatures = {std::make_shared<WorldCreatureItem>(WorldCreatureItem{3, MyVector3(1, 2, 0)})};
    EXPECT_TRUE(WriteEventSave(folder, record));
    return engine::json::to_string(record);
  }
};

TEST_F(EventWorldsRunTest, SchedulesAreLoggedTheScoreIsPostedOnceAndTheEventSaveIsKept) {
  const std::string fixture = WriteFixture();
  // Fixed schedules; a date that cannot be read must not stop the post.
  const fs::path schedules = folder / "schedules";
  fs::create_directories(schedules);
  std::ofstream(schedules / "WorldOfRaptors.txt")
      << "r1,1.8.2019,15.8.2019\nr2,16.8.2019,31.8.2019\nr3,1.9.2019,32.9.2019";
  std::ofstream(schedules / "BugsWorld.txt") << "b1,1.8.2019,15.8.2019\r\nb2\r\n";
  const fs::path config = folder / "config.json";
  std::ofstream(config) << nlohmann::json{{"SeasonSchedulesFolder", schedules.string()}}.dump();

  GameRun run = RunGame(folder, 5, {}, {"--config", config.string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of WorldOfRaptors: "), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of BugsWorld: "), 3u) << run.log;  // the final line feed ends an empty line
  EXPECT_EQ(Count(run.log, "Season info of Ocean"), 0u) << run.log;
  EXPECT_EQ(Count(run.log, "line 2 \"r3,1.9.2019,32.9.2019\""), 1u) << run.log;
  EXPECT_EQ(Count(run.log, "LEADERBOARDS: score 1012 posted to \"glimmora_all_events\""), 1u) << run.log;
  // The raptor world's creature (15 amber a second) earned through the run; everything else is as it was.
  nlohmann::json stored = StoredRecord(folder, EventSaveKey);
  const double earned = stored["WorldOfRaptors"]["Amber"].get<double>() - 2000;
  EXPECT_GT(earned, 0);
  EXPECT_LE(earned, 6 * 15);
  EXPECT_EQ(std::fmod(earned, 15), 0);
  stored["WorldOfRaptors"]["Amber"] = 2000;
  // Its season (line r2) has ended: paid as the game starts, with the player's place on that season's board.
  EXPECT_EQ(stored["WorldOfRaptors"]["SeasonsData"][0]["Rank"], PlaceOnBoard(folder, "r2") - 1);
  stored["WorldOfRaptors"]["SeasonsData"][0]["Rank"] = -1;
  EXPECT_EQ(stored, nlohmann::json::parse(fixture));
}

TEST_F(EventWorldsRunTest, WithoutASettingTheBuiltInServerWritesTheSchedules) {
  GameRun run = RunGame(folder, 5);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of WorldOfRaptors: raptors_season_"), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of BugsWorld: bugs_season_"), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of Ocean: ocean_season_"), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "Season info of Avian: avian_season_"), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "LEADERBOARDS: score 0 posted to \"glimmora_all_events\""), 1u) << run.log;
  EXPECT_TRUE(StoredRecord(folder, EventSaveKey).is_object());
}

TEST_F(EventWorldsRunTest, AnHourAwayFillsTheRunningWorldsAmberBoxesAndOnlyOceanPropertiesAreSent) {
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
  // The built-in server's schedules have a season of each world but Avian running now.
  ASSERT_TRUE(EditStoredRecord(folder, "Data", [](nlohmann::json& save) {
    save["LastSaveSynchronized"] = save["LastSaveSynchronized"].get<double>() - 3600;
  }));
  GameRun run = RunGame(folder, 3);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const nlohmann::json events = StoredRecord(folder, EventSaveKey);
  for (const char* world : {"WorldOfRaptors", "BugsWorld"}) {
    const double box = events[world]["TimeOfWorkingAmberBox"].get<double>();
    // The hour, within the whole seconds of the clocks between the runs.
    EXPECT_GE(box, 3590) << world;
    EXPECT_LT(box, 3660) << world << ": the time away, not more";
  }
  const double ocean = events["OceanEvent"]["TimeOfWorkingAmberBox"].get<double>();
  EXPECT_GE(ocean, 3590);
  EXPECT_LT(ocean, 3660);
  EXPECT_EQ(events["AvianEvent"]["TimeOfWorkingAmberBox"], 0) << "its season starts in days";
  // Each run's session start came while the raptor season ran; the other worlds count no sessions.
  EXPECT_EQ(events["WorldOfRaptors"]["GlobalStatisticData"]["EventSessionCount"], 2) << run.log;
  EXPECT_EQ(events["BugsWorld"]["GlobalStatisticData"]["EventSessionCount"], 0);
  EXPECT_EQ(Read(folder / "events.jsonl").find("dw_event_"), std::string::npos);
  EXPECT_NE(Read(folder / "events.jsonl").find("\"oe_event_open_count\""), std::string::npos) << "Ocean's alone";
  EXPECT_NE(Read(folder / "events.jsonl").find("user_properties"), std::string::npos);
}

}  // namespace
