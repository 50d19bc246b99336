#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EventRun.h"
#include "GameRun.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"

// The built game, headless, played by a scripted player through an event world: the map button, the world's
// planet, Yes on the join question and the art's download; in a second session the two eggs hatched, the creatures
// merged and an egg bought with the HUD's button. The save shows each step.
namespace {

using namespace gamerun;

// A player who reaches the space map: the map button seen and unlocked, and no world's invitation or ends-soon
// notice waiting (the game's own runs queue them), so that the script's taps meet the map.
void MakeMapPlayer(const fs::path& folder) {
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
  ASSERT_TRUE(UnlockSpaceMap(folder));
  ASSERT_TRUE(EditStoredRecord(folder, EventSaveKey, [](nlohmann::json& events) {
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

constexpr Point JoinYes{180, 410};
constexpr Point NewLevelOk{270, 270};
constexpr Point HudEggButton{270, 450};
// The Ocean world's planet, the third of the row at the map's top (raptors, bugs, ocean).
constexpr const char* OceanPlanet = "332 558";
// Where the test lays the two eggs between the sessions: two places of the world's ground, side by side in its
// third row (an egg away from every place is moved onto a free one when the world opens).
constexpr double EggX = 0.62, EggY = -2.82;

struct PlayedWorld {
  const char* name;
  const char* saveKey;  // the world's record in the event save
  const char* creatures;
  const char* collection;
  const char* planet;
};

class EventWorldPlayRunTest : public GameRunTest, public ::testing::WithParamInterface<PlayedWorld> {
 protected:
  EventWorldPlayRunTest() : GameRunTest(std::string("event-world-play-") + GetParam().name) {}

  GameRun Play(const std::vector<std::string>& steps, double seconds, const char* shot) {
    std::vector<std::string> extra{"--input", WriteScript(folder, steps).string(), "--seed", "1"};
    const fs::path picture = folder / shot;
    if (std::getenv("GLIMMORA_SHOTS_DIR")) extra.insert(extra.end(), {"--screenshot", picture.string()});
    GameRun run = RunGame(folder, seconds, {}, extra);
    if (const char* keep = std::getenv("GLIMMORA_SHOTS_DIR"); keep && fs::exists(picture))
      fs::copy_file(picture, fs::path(keep) / (std::string(GetParam().name) + "-" + shot),
                    fs::copy_options::overwrite_existing);
    return run;
  }
  nlohmann::json World() { return StoredRecord(folder, EventSaveKey)[GetParam().saveKey]; }
};

TEST_P(EventWorldPlayRunTest, AScriptedPlayerJoinsHatchesMergesAndBuysAnEgg) {
  const PlayedWorld& w = GetParam();
  MakeMapPlayer(folder);

  // First session: the map, the planet, Yes; the art comes from the built-in content host.
  std::vector<std::string> join = OpenWorldFromTheMap(w.planet);
  join.push_back("13.5 tap " + At(JoinYes));
  GameRun first = Play(join, 18, "joined.png");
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
  ASSERT_TRUE(EditStoredRecord(folder, EventSaveKey, [&](nlohmann::json& events) {
    events[w.saveKey]["IsEventEndsSoonPopup"] = true;
    nlohmann::json& eggs = events[w.saveKey]["Eggs"];
    eggs[0]["Position"] = {{"x", -EggX}, {"y", EggY}, {"z", 0}};
    eggs[1]["Position"] = {{"x", EggX}, {"y", EggY}, {"z", 0}};
  }));

  // Second session: a joined season opens at once; both eggs tapped, the second creature dragged onto the first at
  // once (they walk off slowly), the new level's popup answered, an egg bought.
  const Point left = OnBoard(-EggX, EggY), right = OnBoard(EggX, EggY);
  std::vector<std::string> play = OpenWorldFromTheMap(w.planet);
  play.insert(play.end(),
              {"16.0 tap " + At(left), "16.5 tap " + At(right), "16.8 drag " + At(right) + " " + At(left) + " 0.3",
               "18.5 tap " + At(NewLevelOk), "20.0 tap " + At(HudEggButton)});
  GameRun second = Play(play, 22, "played.png");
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
INSTANTIATE_TEST_SUITE_P(Worlds, EventWorldPlayRunTest,
                         ::testing::Values(PlayedWorld{"WorldOfRaptors", "WorldOfRaptors", "Raptors",
                                                       "RaptorsCollectionList", MapPoints::RaptorsPlanet},
                                           PlayedWorld{"Ocean", "OceanEvent", "Creatures", "CreaturesCollectionList",
                                                       OceanPlanet}),
                         [](const ::testing::TestParamInfo<PlayedWorld>& info) { return info.param.name; });

class WorldArtCacheRunTest : public GameRunTest {
 protected:
  WorldArtCacheRunTest() : GameRunTest("world-art-cache") {}
};

// The world's art, cached by a first session, is damaged on disk before the next one (a picture cut short): the
// next session fetches it again and shows the world's own picture, never the renderer's missing-texture colour.
TEST_F(WorldArtCacheRunTest, DamagedCachedArtIsFetchedAgainBeforeTheWorldShows) {
  MakeMapPlayer(folder);
  std::vector<std::string> join = OpenWorldFromTheMap(MapPoints::RaptorsPlanet);
  join.push_back("13.5 tap " + At(JoinYes));
  GameRun first = RunGame(folder, 18, {}, {"--input", WriteScript(folder, join).string(), "--seed", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.log;
  std::vector<fs::path> cached;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "BundleCache"))
    if (entry.path().filename() == "background.png") cached.push_back(entry.path());
  ASSERT_EQ(cached.size(), 1u) << "the world's picture in the download cache";
  std::ofstream(cached[0], std::ios::trunc) << "\x89PNG";
  // Joining re-armed the ends-soon notice, which would cover the map: it counts as seen.
  ASSERT_TRUE(EditStoredRecord(
      folder, EventSaveKey, [](nlohmann::json& events) { events["WorldOfRaptors"]["IsEventEndsSoonPopup"] = true; }));

  const fs::path shot = folder / "reopened.png";
  GameRun second = RunGame(folder, 16, {},
                           {"--input", WriteScript(folder, OpenWorldFromTheMap(MapPoints::RaptorsPlanet)).string(),
                            "--seed", "1", "--screenshot", shot.string()});
  ASSERT_EQ(second.exitCode, 0) << second.log;
  const std::optional<engine::Image> frame = engine::SdlImageCodec::load_png(shot.string());
  ASSERT_TRUE(frame);
  int magenta = 0;
  for (int y = 0; y < frame->height(); y += 4)
    for (int x = 0; x < frame->width(); x += 4) {
      const engine::Rgba8 p = frame->get_pixel(x, y);
      magenta += p.r > 240 && p.g < 16 && p.b > 240;
    }
  EXPECT_EQ(magenta, 0);
  // The sky in the middle of the screen is the world's.
  const std::optional<engine::Image> art = engine::SdlImageCodec::load_png(
      (fs::path(GLIMMORA_SOURCE_DIR) / "assets/bundles/events/WorldOfRaptors/background.png").string());
  ASSERT_TRUE(art);
  const engine::Rgba8 sky = frame->get_pixel(20, 480), drawn = art->get_pixel(20, 480);
  EXPECT_NEAR(sky.r, drawn.r, 12);
  EXPECT_NEAR(sky.g, drawn.g, 12);
  EXPECT_NEAR(sky.b, drawn.b, 12);
  std::size_t whole = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "BundleCache"))
    if (entry.path().filename() == "background.png")
      whole += engine::SdlImageCodec::load_png(entry.path().string()) ? 1 : 0;
  EXPECT_EQ(whole, 1u) << "cached whole again";
}

}  // namespace
