#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"

// The built game, headless, played by a scripted player through an event world: the map button, the world's
// planet, Yes on the join question and the art's download; in a second session the two eggs hatched, the creatures
// merged and an egg bought with the HUD's button. The save shows each step.
namespace {

using namespace gamerun;

constexpr const char* EventKey = "GameEventSysyemDataSaveKey";

// A player who reaches the space map: three regions on the first planet, the map button seen and unlocked, and no
// world's invitation or ends-soon notice waiting (the game's own runs queue them), so that the script's taps meet
// the map.
void MakeMapPlayer(const fs::path& folder) {
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
  ASSERT_TRUE(EditStoredRecord(folder, "Data", [](nlohmann::json& save) {
    nlohmann::json& progress = save["PlanetsData"]["PlanetsList"][0]["PlanetProgressData"];
    const nlohmann::json creature = {{"IsBoughtInStore", false}, {"IsShowedInWiki", false}};
    const nlohmann::json shop = progress["CreatureShopInfoDatas"][0];
    nlohmann::json regions = nlohmann::json::array();
    nlohmann::json shops = nlohmann::json::array();
    nlohmann::json collection = nlohmann::json::array();
    int id = 0;
    for (int count : {6, 6, 1}) {
      nlohmann::json region = {{"IsShowedForPlayer", true},
                               {"OpenedCreatures", nlohmann::json::array()},
                               {"OpenedCats", nlohmann::json::array()}};
      for (int i = 0; i < count; ++i, ++id) {
        region["OpenedCreatures"].push_back(creature);
        region["OpenedCats"].push_back(creature);
        shops.push_back(shop);
        collection.push_back({{"HasReward", false}, {"IdCreature", id}, {"Race", 0}});
      }
      regions.push_back(region);
    }
    progress["OpenedRegions"] = regions;
    progress["CreatureShopInfoDatas"] = shops;
    save["ProgressData"]["CreatureCollectionList"] = collection;
    save["ProgressData"]["NumberOfOpenedCatsInRegion"] = {6, 6, 1};
    save["ProgressData"]["HasSeenSpaceButton"] = true;
  }));
  ASSERT_TRUE(EditStoredRecord(folder, "ExperimnetDataSaveKey", [](nlohmann::json& experiments) {
    experiments["SpaceAndDiamondModel"]["IsSpaceBlock"] = false;
  }));
  ASSERT_TRUE(EditStoredRecord(folder, EventKey, [](nlohmann::json& events) {
    for (auto& [world, record] : events.items()) {
      record["IsFirstSeenEventPopup"] = true;
      record["IsEventEndsSoonPopup"] = true;
    }
  }));
}

// Points of the 540 x 960 reference screen from the bottom left.
struct Point {
  double x, y;
};
std::string At(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
// A board point (the board's camera: 96 pixels a unit, centred) on the reference screen.
Point OnBoard(double x, double y) { return {270 + 96 * x, 480 + 96 * y}; }

constexpr Point MapButton{114, 67.5};
constexpr Point JoinYes{180, 410};
constexpr Point NewLevelOk{270, 270};
constexpr Point HudEggButton{270, 150};
// Where the test lays the two eggs between the sessions, apart and clear of the HUD.
constexpr double EggX = 1.2, EggY = -0.5;

// The map button, then the map dragged to its top edge, where the worlds' planets stand in a row; then the planet.
std::vector<std::string> ToThePlanet(Point planet) {
  std::vector<std::string> steps{"3.0 tap " + At(MapButton)};
  for (double t = 5.5; t < 10; t += 1) steps.push_back(std::to_string(t) + " drag 90 850 90 250 0.4");
  steps.push_back("11.5 tap " + At(planet));
  return steps;
}

fs::path WriteScript(const fs::path& file, const std::vector<std::string>& steps) {
  std::ofstream out(file);
  for (const std::string& step : steps) out << step << '\n';
  return file;
}

struct PlayedWorld {
  const char* name;
  const char* saveKey;  // the world's record in the event save
  const char* creatures;
  const char* collection;
  Point planet;
};

class EventWorldPlayRunTest : public GameRunTest, public ::testing::WithParamInterface<PlayedWorld> {
 protected:
  EventWorldPlayRunTest() : GameRunTest(std::string("event-world-play-") + GetParam().name) {}

  GameRun Play(const std::vector<std::string>& steps, double seconds, const char* shot) {
    const fs::path script = WriteScript(folder / "input.txt", steps);
    std::vector<std::string> extra{"--input", script.string(), "--seed", "1"};
    const fs::path picture = folder / shot;
    if (std::getenv("GLIMMORA_SHOTS_DIR")) extra.insert(extra.end(), {"--screenshot", picture.string()});
    GameRun run = RunGame(folder, seconds, {}, extra);
    if (const char* keep = std::getenv("GLIMMORA_SHOTS_DIR"); keep && fs::exists(picture))
      fs::copy_file(picture, fs::path(keep) / (std::string(GetParam().name) + "-" + shot),
                    fs::copy_options::overwrite_existing);
    return run;
  }
  nlohmann::json World() { return StoredRecord(folder, EventKey)[GetParam().saveKey]; }
};

TEST_P(EventWorldPlayRunTest, AScriptedPlayerJoinsHatchesMergesAndBuysAnEgg) {
  const PlayedWorld& w = GetParam();
  MakeMapPlayer(folder);

  // First session: the map, the planet, Yes; the art comes from the built-in content host.
  std::vector<std::string> join = ToThePlanet(w.planet);
  join.push_back("13.0 tap " + At(JoinYes));
  GameRun first = Play(join, 17, "joined.png");
  ASSERT_EQ(first.exitCode, 0) << first.log;
  nlohmann::json world = World();
  ASSERT_TRUE(world.is_object()) << first.log;
  ASSERT_EQ(world["SeasonsData"].size(), 1u) << "joined the running season\n" << first.log;
  EXPECT_EQ(world["SeasonsData"][0]["Rank"], -1) << "not rewarded yet";
  ASSERT_EQ(world["Eggs"].size(), 2u);
  EXPECT_TRUE(world[w.creatures].empty());
  EXPECT_EQ(world["GlobalStatisticData"]["EventOpenCount"], 1) << "the world opened once";

  // Where the eggs lie is drawn at random: they are laid at known points for the next session's taps. Joining
  // re-armed the ends-soon notice, which would cover the map: it counts as seen.
  ASSERT_TRUE(EditStoredRecord(folder, EventKey, [&](nlohmann::json& events) {
    events[w.saveKey]["IsEventEndsSoonPopup"] = true;
    nlohmann::json& eggs = events[w.saveKey]["Eggs"];
    eggs[0]["Position"] = {{"x", -EggX}, {"y", EggY}, {"z", 0}};
    eggs[1]["Position"] = {{"x", EggX}, {"y", EggY}, {"z", 0}};
  }));

  // Second session: a joined season opens at once; both eggs tapped, the second creature dragged onto the first at
  // once (they walk off slowly), the new level's popup answered, an egg bought.
  const Point left = OnBoard(-EggX, EggY), right = OnBoard(EggX, EggY);
  std::vector<std::string> play = ToThePlanet(w.planet);
  play.insert(play.end(),
              {"15.0 tap " + At(left), "15.5 tap " + At(right), "15.8 drag " + At(right) + " " + At(left) + " 0.3",
               "17.5 tap " + At(NewLevelOk), "19.0 tap " + At(HudEggButton)});
  GameRun second = Play(play, 21, "played.png");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  world = World();
  ASSERT_EQ(world["SeasonsData"].size(), 1u);
  EXPECT_EQ(world["SeasonsData"][0]["Rank"], -1) << "the season still runs";
  ASSERT_EQ(world[w.creatures].size(), 1u) << "two first-level creatures merged\n" << second.log;
  EXPECT_EQ(world[w.creatures][0]["Id"], 1);
  ASSERT_EQ(world["Eggs"].size(), 1u) << "the bought egg\n" << second.log;
  EXPECT_EQ(world["AmountOfBoughtEggs"], 1);
  bool secondLevelOpen = false;
  for (const auto& entry : world[w.collection])
    if (entry["Id"] == 1) secondLevelOpen = entry["IsOpened"].get<bool>();
  EXPECT_TRUE(secondLevelOpen) << "the merge opened the next level";
  EXPECT_EQ(world["GlobalStatisticData"]["EventOpenCount"], 2);
}

// Two worlds that differ only in their data: the raptors keep the creatures under their own names.
INSTANTIATE_TEST_SUITE_P(
    Worlds, EventWorldPlayRunTest,
    ::testing::Values(PlayedWorld{"WorldOfRaptors", "WorldOfRaptors", "Raptors", "RaptorsCollectionList", {167, 675}},
                      PlayedWorld{"Ocean", "OceanEvent", "Creatures", "CreaturesCollectionList", {417, 675}}),
    [](const ::testing::TestParamInfo<PlayedWorld>& info) { return info.param.name; });

}  // namespace
