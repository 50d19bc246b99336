#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "EventRun.h"
#include "core/data/TypeRace.h"
#include "events/traits/TypeGameEvent.h"

// The built game on the saves of an event world's last stretch: a season that ended is paid out as the game starts
// (its place read back from the leaderboards stand-in), and the time away fills the amber box that the world pays
// when the space map closes on it.
namespace {

using namespace gamerun;

class EventEndgameRunTest : public GameRunTest {
 protected:
  EventEndgameRunTest() : GameRunTest("event-endgame") {}

  // A first game and its save, then what the player has reached meanwhile.
  void FirstGame(const std::function<void(nlohmann::json&)>& reached) {
    ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
    ASSERT_TRUE(EditStoredRecord(folder, "Data", reached));
    before = StoredRecord(folder, "Data");
  }

  nlohmann::json before;
};

// The seasons' line of a world, as its schedule file holds it: over long ago, or running for years.
constexpr const char* EndedSeason = "s0,1.8.2019,15.8.2019";
constexpr const char* RunningSeason = "s0,1.1.2020,31.12.2030";

struct RewardRun {
  TypeGameEvent world;
  const char* scheduleName;
  int rewardPlanet;
  TypeRace race;
  // The player's event progress after the reward; it was 5.
  int progressAfter;
};

void PrintTo(const RewardRun& row, std::ostream* out) { *out << TypeGameEventName(row.world); }

class SeasonRewardRunTest : public EventEndgameRunTest, public ::testing::WithParamInterface<RewardRun> {};

TEST_P(SeasonRewardRunTest, AnEndedSeasonOfTenThousandPointsIsPaidAsTheGameStarts) {
  const RewardRun& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(
      FirstGame([](nlohmann::json& save) { save["StatisticData"]["CurrentGameEventProgress"] = 5; }));
  GameEventSystemData events;
  events.World(row.world)->SeasonsData = {{0, 0, -1, 10000}};
  ASSERT_TRUE(WriteEventSave(folder, events));
  const fs::path config = WriteSchedules(folder, {{row.scheduleName, EndedSeason}});

  std::vector<std::string> arguments{"--config", config.string()};
  KeepLastFrame(arguments, std::string("event-season-reward-") + TypeGameEventName(row.world) + ".png");
  GameRun run = RunGame(folder, 5, {}, arguments);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const int place = PlaceOnBoard(folder, "s0");
  ASSERT_GT(place, 0) << "the score was posted to the season's board";
  const nlohmann::json stored = StoredRecord(folder, EventSaveKey);
  const nlohmann::json& season = stored[events.World(row.world)->Traits->SaveRootKey]["SeasonsData"][0];
  EXPECT_EQ(season["Rank"], place - 1) << run.log;
  EXPECT_EQ(season["Score"], 10000);

  const nlohmann::json save = StoredRecord(folder, "Data");
  EXPECT_EQ(save["ResourcesData"]["Diamonds"], before["ResourcesData"]["Diamonds"].get<int>() + 80);
  EXPECT_EQ(save["ResourcesData"]["DiamondsInSafe"], before["ResourcesData"]["DiamondsInSafe"].get<int>() + 80);
  nlohmann::json planet;
  for (const auto& made : save["PlanetsData"]["PlanetsList"])
    if (made["IdPlanet"] == row.rewardPlanet) planet = made;
  ASSERT_TRUE(planet.is_object()) << "planet " << row.rewardPlanet << " made";
  ASSERT_EQ(planet["PlanetResourceData"]["Cretures"].size(), 1u);
  EXPECT_EQ(planet["PlanetResourceData"]["Cretures"][0]["Id"], 0);
  const nlohmann::json first = {{"HasReward", false}, {"IdCreature", 0}, {"Race", static_cast<int>(row.race)}};
  const auto& collection = save["ProgressData"]["CreatureCollectionList"];
  EXPECT_NE(std::find(collection.begin(), collection.end(), first), collection.end()) << collection;
  EXPECT_EQ(save["StatisticData"]["CurrentGameEventProgress"], row.progressAfter);
}

INSTANTIATE_TEST_SUITE_P(Worlds, SeasonRewardRunTest,
                         ::testing::Values(RewardRun{TypeGameEvent::WorldOfRaptors, "WorldOfRaptors", 7,
                                                     TypeRace::Dragons, 5},
                                           RewardRun{TypeGameEvent::Ocean, "Ocean", 6, TypeRace::Merfolk, 0},
                                           RewardRun{TypeGameEvent::Avian, "Avian", 8, TypeRace::Avians, 0}),
                         [](const auto& info) { return std::string(TypeGameEventName(info.param.world)); });

struct AmberBoxRun {
  const char* name;
  // After the world has opened.
  std::vector<std::string> steps;
  double seconds;
  // The box as the run leaves it, and the amber it paid.
  double boxSeconds;
  double paid;
};

void PrintTo(const AmberBoxRun& row, std::ostream* out) { *out << row.name; }

class AmberBoxRunTest : public EventEndgameRunTest, public ::testing::WithParamInterface<AmberBoxRun> {};

// Three hours away fill the box to its two hours; the player opens the world from the space map, which closes on
// it: the box's popup shows 7200 s of 7 amber a second until its No ("Collect") pays them.
TEST_P(AmberBoxRunTest, ThreeHoursAwayShowTwoHoursOfAmberAsTheMapClosesOnTheWorld) {
  const AmberBoxRun& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(FirstGame([](nlohmann::json& save) {
    save["LastSaveSynchronized"] = save["LastSaveSynchronized"].get<double>() - 3 * 3600;
  }));
  ASSERT_TRUE(UnlockSpaceMap(folder));
  GameEventSystemData events;
  WorldData& raptors = events.WorldOfRaptors;
  raptors.SeasonsData = {{0, 0, -1, 120}};
  raptors.IsFirstSeenEventPopup = true;
  raptors.IsFirstOpenEventPlanet = true;
  raptors.CreaturesCollectionList = {{0, true}, {1, true}, {2, true}};
  // 7 amber a second.
  raptors.Creatures = {std::make_shared<WorldCreatureItem>(WorldCreatureItem{2, MyVector3(0, 0, 0)})};
  ASSERT_TRUE(WriteEventSave(folder, events));
  const fs::path config = WriteSchedules(folder, {{"WorldOfRaptors", RunningSeason}});
  std::vector<std::string> steps = OpenWorldFromTheMap(MapPoints::RaptorsPlanet);
  steps.insert(steps.end(), row.steps.begin(), row.steps.end());

  std::vector<std::string> arguments{"--config", config.string(), "--input", WriteScript(folder, steps).string()};
  KeepLastFrame(arguments, std::string("event-amber-box-run-") + row.name + ".png");
  GameRun run = RunGame(folder, row.seconds, {}, arguments);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const nlohmann::json stored = StoredRecord(folder, EventSaveKey);
  const nlohmann::json& world = stored["WorldOfRaptors"];
  EXPECT_EQ(world["TimeOfWorkingAmberBox"], row.boxSeconds);
  EXPECT_EQ(world["AmberInAmberBox"], row.boxSeconds * 7);
  EXPECT_EQ(world["X2IsUsed"], false);
  // Besides the box, the world's tick of 7 a second since the start.
  const double ticks = world["Amber"].get<double>() - 2000 - row.paid;
  EXPECT_GE(ticks, 0) << world;
  EXPECT_LE(ticks, 7 * row.seconds) << world;
  EXPECT_EQ(std::fmod(ticks, 7), 0) << world;
}

INSTANTIATE_TEST_SUITE_P(Box, AmberBoxRunTest,
                         ::testing::Values(AmberBoxRun{"ShownUntilTheRunEnds", {}, 15, 7200, 0},
                                           // "Collect", the popup's No, in the middle of the screen's lower half.
                                           AmberBoxRun{"CollectPaysIt", {"16.0 tap 270 300"}, 18, 0, 7200 * 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
