// A world's reward planet, reached by the player on the space map on a data folder with no copy of its art (a new
// machine after a cloud restore, a reinstall): its board shows only once its art is in, in every window size, and
// never with the renderer's missing-picture magenta; a host that gives nothing leaves the player on the map.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/SaveController.h"
#include "engine/net/TestHttpServer.h"
#include "engine/render/Image.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;
namespace fs = std::filesystem;

constexpr int kBugsPlanet = 5;

using gametest::LayoutCheck;

class RewardPlanetArt : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  RewardPlanetArt()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
    engine::Config::instance().load_text(R"({"ContentHost":")" + server.url("/cdn") + R"("})", "test host");
    EXPECT_TRUE(game.StartGame());
    link = PlanetsDB::Current().GetPlanet(kBugsPlanet)->PlanetAssetsLink;
    // A season of ten thousand in the Bugs world has earned its reward planet.
    EXPECT_TRUE(SaveController::SavePrefText(
        GameEventSystem::SaveKey,
        R"({"BugsWorld":{"SeasonsData":[{"IdSeason":0,"Rank":3,"Score":10000},{"IdSeason":1,"Rank":-1,"Score":10000}]}})"));
    GameEventSystem::LoadSaves();
    ISeasonManager* bugs = GameEventSystem::GetSeasonManager(TypeGameEvent::BugsWorld);
    EXPECT_TRUE(bugs && game.RunUntil([&] { return bugs->IsInited() && bugs->GetActualSeason(); }, 600));
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  }
  ~RewardPlanetArt() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  std::string ShotName(const char* what) const {
    return std::string("reward-planet-") + what + "-" + std::to_string(static_cast<int>(GetParam().x)) + ".png";
  }
  // The map opened, scrolled to the reward planet, whose picture the player taps.
  void TapTheRewardPlanet() {
    gui->OpenSpaceScreen(true);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
    game.Seconds(0.4);
    ASSERT_TRUE(PlayerData::DataPlanets->IsPlanetCreated(kBugsPlanet));
    map->ScrollToPosition(map->planetsController->GetPlanetPosition(kBugsPlanet), 0);
    game.Step();
    ASSERT_TRUE(game.Click(game.Find("Planets/Planet" + std::to_string(kBugsPlanet) + "/Planet")));
  }

  // The planet's bundle as the host packs it, with one picture cut to its first bytes when asked.
  std::string Packed() const {
    std::string packed = *engine::AssetBundleCache::pack_folder(engine::Resources::root() / "remote" / fs::path(link));
    if (!cutShort) return packed;
    nlohmann::json document = nlohmann::json::parse(packed);
    for (auto& entry : document["files"])
      if (entry["path"] == "bugs_00.png") entry["data"] = entry["data"].get<std::string>().substr(0, 400);
    return document.dump();
  }
  // The reward planet's introduction, answered with its Ok.
  void AnswerTheIntroduction() {
    const PopupType introduction = EventSeasonPopups::TypeOf<EventFirstSeenRewardPlanetPopup>(TypeGameEvent::BugsWorld);
    ASSERT_TRUE(game.RunUntil(
        [&] {
          BasePopup* popup = PopupSystem::Instance()->GetActivePopup(introduction);
          return popup && popup->IsAvailableForBackPressing();
        },
        300));
    ASSERT_TRUE(game.Click(game.InPopup(introduction, "Ok")));
    game.Seconds(1.5);
  }

  // A failed download: the no-internet popup over the map, the player still on planet 0.
  void ExpectLeftOnTheMap() {
    ASSERT_TRUE(game.WaitFor([&] { return game.Popup<NoInternetPopup>() != nullptr; }, std::chrono::seconds(60)));
    game.Seconds(1);
    EXPECT_FALSE(map->IsClosed()) << "still on the map";
    EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), 0);
  }

  std::atomic<bool> serves = true, cutShort = false;
  std::string link;
  net_test::TestHttpServer server{[this](const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
    if (!serves || request.path != "/cdn/" + link) return connection.respond(404, "");
    connection.respond(200, Packed());
  }};
  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
};

TEST_P(RewardPlanetArt, TheBoardShowsOnceItsArtIsInWithEveryPictureDrawable) {
  ASSERT_TRUE(!fs::exists(engine::AssetBundleCache::root()) || fs::is_empty(engine::AssetBundleCache::root()))
      << "no copy of any art in the data folder";
  ASSERT_NO_FATAL_FAILURE(TapTheRewardPlanet());
  ASSERT_TRUE(game.WaitFor([&] { return map->IsClosed(); }, std::chrono::seconds(60)));
  EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), kBugsPlanet);
  ASSERT_NO_FATAL_FAILURE(AnswerTheIntroduction());

  const auto cats = GameController::Instance()->catController->GetAllActiveCats();
  ASSERT_FALSE(cats.empty()) << "the planet's first creature";
  // Each creature's picture is a whole file of the downloaded art, in the data folder's cache.
  const fs::path cache = fs::absolute(engine::AssetBundleCache::root());
  for (Cat* cat : cats) {
    int fromTheCache = 0;
    for (auto* sprite : cat->game_object()->get_components_in_children<engine::SpriteRenderer>()) {
      const std::string file = sprite->has_sprite() ? sprite->sprite().texture.path() : "";
      if (!sprite->is_active_and_enabled() || !file.starts_with(cache.string())) continue;
      ++fromTheCache;
      EXPECT_TRUE(fs::exists(file)) << file;
    }
    EXPECT_GT(fromTheCache, 0) << cat->game_object()->name();
  }
  const engine::Image shot = game.Screenshot();
  EXPECT_EQ(LayoutCheck::MissingPicturePixels(shot), 0);
  gametest::KeepShot(shot, ShotName("board").c_str());
}

TEST_P(RewardPlanetArt, AHostThatGivesNothingLeavesThePlayerOnTheMapWithTheNoInternetPopup) {
  serves = false;
  ASSERT_NO_FATAL_FAILURE(TapTheRewardPlanet());
  ASSERT_NO_FATAL_FAILURE(ExpectLeftOnTheMap());
  EXPECT_FALSE(map->IsBlocked()) << "free to try again";
  const engine::Image shot = game.Screenshot();
  EXPECT_EQ(LayoutCheck::MissingPicturePixels(shot), 0);
  gametest::KeepShot(shot, ShotName("no-host").c_str());
}

// A download whose creature picture came cut short is no art: the player stays on the map with the no-internet
// popup, and the next try fetches the art anew.
TEST_P(RewardPlanetArt, ArtWithAPictureCutShortEndsAsAFailedDownloadAndTheNextTryFetchesItAgain) {
  cutShort = true;
  ASSERT_NO_FATAL_FAILURE(TapTheRewardPlanet());
  ASSERT_NO_FATAL_FAILURE(ExpectLeftOnTheMap());
  EXPECT_EQ(LayoutCheck::MissingPicturePixels(game.Screenshot()), 0);
  gametest::KeepShot(game.Screenshot(), ShotName("cut-short").c_str());

  cutShort = false;
  ASSERT_TRUE(game.Click(game.InPopup<NoInternetPopup>("Ok")));
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.Find("Planets/Planet" + std::to_string(kBugsPlanet) + "/Planet")));
  ASSERT_TRUE(game.WaitFor([&] { return map->IsClosed(); }, std::chrono::seconds(60)));
  EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), kBugsPlanet);
  ASSERT_NO_FATAL_FAILURE(AnswerTheIntroduction());
  EXPECT_EQ(LayoutCheck::MissingPicturePixels(game.Screenshot()), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, RewardPlanetArt,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}),
                         [](const ::testing::TestParamInfo<engine::Vector2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
