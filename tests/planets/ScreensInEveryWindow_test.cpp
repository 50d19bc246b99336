// The screens a player who has played for weeks sees, in each window size players' desktops give: every text in its
// box and on the screen, none on a control it does not belong to, nothing under the top bar and no picture drawn in
// the renderer's missing-picture magenta.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/SaveController.h"
#include "engine/net/TestHttpServer.h"
#include "engine/render/Image.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"
#include "engine/ui/Canvas.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"
#include "events/world/popups/EventSeasonPopups.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;
using gametest::LayoutCheck;
namespace fs = std::filesystem;

constexpr int kRewardPlanet = 5;  // the Bugs world's

enum class Screen { Board, MapTop, MapBottom, MapZoomedIn, MapZoomedOut, LaterPlanet, RewardPlanet };

const char* NameOf(Screen screen) {
  switch (screen) {
    case Screen::Board:
      return "board";
    case Screen::MapTop:
      return "map-top";
    case Screen::MapBottom:
      return "map-bottom";
    case Screen::MapZoomedIn:
      return "map-zoomed-in";
    case Screen::MapZoomedOut:
      return "map-zoomed-out";
    case Screen::LaterPlanet:
      return "planet-3";
    case Screen::RewardPlanet:
      return "reward-planet";
  }
  return "";
}

struct Case {
  Screen screen;
  int width, height;
};

// A player far into the game: the main planets bought, the four worlds' seasons running, the Bugs world's reward
// planet earned, its art on a content host and not yet in the data folder.
class LatePlayerInAWindow : public ::testing::Test {
 protected:
  LatePlayerInAWindow(int width, int height) : game(GameDriver::Options{GameDriver::Mode::Window, width, height}) {
    engine::Log::set_echo(false);
    const fs::path schedules = game.DataFolder() / "schedules";
    fs::create_directories(schedules);
    for (const char* world : {"WorldOfRaptors", "BugsWorld", "Ocean", "Avian"})
      std::ofstream(schedules / (std::string(world) + ".txt")) << "season_1,1.1.2020,1.1.2040";
    engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + schedules.string() +
                                         R"(", "ContentHost": ")" + server.url("/cdn") + R"("})");
    SaveData save;
    save.SaveCount = 7;
    save.ProgressData.HasStartedFistMission = true;
    save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
    save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
    EXPECT_TRUE(SaveController::SavePrefData("Data", save));
  }
  ~LatePlayerInAWindow() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  void Start() {
    ASSERT_TRUE(game.StartGame());
    link = PlanetsDB::Current().GetPlanet(kRewardPlanet)->PlanetAssetsLink;
    EXPECT_TRUE(SaveController::SavePrefText(
        GameEventSystem::SaveKey,
        R"({"BugsWorld":{"SeasonsData":[{"IdSeason":0,"Rank":3,"Score":10000},{"IdSeason":1,"Rank":-1,"Score":10000}]}})"));
    GameEventSystem::LoadSaves();
    ISeasonManager* bugs = GameEventSystem::GetSeasonManager(TypeGameEvent::BugsWorld);
    ASSERT_TRUE(bugs && game.RunUntil([&] { return bugs->IsInited() && bugs->GetActualSeason(); }, 600));
    for (int id : {1, 2, 3, 4, 9, 10, 11}) PlayerData::DataPlanets->CreatePlanet(id);
    if (auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond))
      model->SpaceBlock(false);
    PlayerData::DataProgress->SetSeenSpaceMapButton();
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
    gui->Refresh(false);
    game.Seconds(1);
    PopupSystem::Instance()->CloseAll();
    ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240));
  }

  void OpenMap() {
    gui->OpenSpaceScreen(true);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsClosed() && !map->IsBlocked() && !map->IsResourcesLoaded(); }, 600));
    game.Seconds(1);
  }
  // The map at its top (1) or bottom (0), still.
  void ScrollMap(float to) {
    map->spaceScroller->stop_movement();
    map->spaceScroller->set_vertical_normalized_position(to);
    game.Seconds(0.5);
  }
  // The mouse wheel over the map's middle, as far as it goes.
  void Zoom(float steps) {
    for (int i = 0; i < 10; ++i) game.Wheel(GameDriver::ScreenSize() * 0.5f, steps);
    game.Seconds(0.5);
  }
  // Travels by a tap on the planet's picture, its art fetched if it has to be, and answers what greets the player.
  void TravelTo(int id) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    map->ScrollToPosition(map->planetsController->GetPlanetPosition(id), 0);
    game.Seconds(0.5);
    ASSERT_TRUE(game.Click(game.Find("Planets/Planet" + std::to_string(id) + "/Planet")));
    ASSERT_TRUE(game.WaitFor([&] { return map->IsClosed(); }, std::chrono::seconds(60)));
    ASSERT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), id);
    game.Seconds(1.5);
    PopupSystem::Instance()->CloseAll();
    ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240));
  }

  void Show(Screen screen) {
    switch (screen) {
      case Screen::Board:
        break;
      case Screen::MapTop:
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        ScrollMap(1);
        break;
      case Screen::MapBottom:
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        ScrollMap(0);
        break;
      case Screen::MapZoomedIn:
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        Zoom(1);
        ScrollMap(1);
        break;
      case Screen::MapZoomedOut:
        ASSERT_NO_FATAL_FAILURE(OpenMap());
        Zoom(-1);
        ScrollMap(1);
        break;
      case Screen::LaterPlanet:
        ASSERT_NO_FATAL_FAILURE(TravelTo(3));
        gametest::Place(
            {{0, 0.2f, 0.3f}, {1, 0.5f, 0.5f}, {2, 0.8f, 0.4f}, {3, 0.3f, 0.75f}, {4, 0.7f, 0.85f}, {5, 0.5f, 0.15f}});
        gametest::DismissNewCreatures(game);
        game.Seconds(1);
        break;
      case Screen::RewardPlanet:
        ASSERT_NO_FATAL_FAILURE(TravelTo(kRewardPlanet));
        break;
    }
  }

  bool OnTheMap(Screen screen) const {
    return screen == Screen::MapTop || screen == Screen::MapBottom || screen == Screen::MapZoomedIn ||
           screen == Screen::MapZoomedOut;
  }

  std::string link;
  net_test::TestHttpServer server{[this](const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
    if (request.path != "/cdn/" + link) return connection.respond(404, "");
    connection.respond(200,
                       *engine::AssetBundleCache::pack_folder(engine::Resources::root() / "remote" / fs::path(link)));
  }};
  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
};

class ScreensInEveryWindow : public LatePlayerInAWindow, public ::testing::WithParamInterface<Case> {
 protected:
  ScreensInEveryWindow() : LatePlayerInAWindow(GetParam().width, GetParam().height) {}
};

TEST_P(ScreensInEveryWindow, ShowWholeBelowTheTopBarWithEveryPictureDrawable) {
  const Case c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Show(c.screen));
  ASSERT_EQ(GameDriver::ScreenSize().x, c.width);

  engine::GameObject* topBar = game.Find("TopBarCanvas/TopBar");
  ASSERT_NE(topBar, nullptr);
  const engine::Rect bar = GameDriver::ScreenRect(*topBar);
  for (engine::Canvas* canvas : engine::Canvas::all_active()) {
    if (!canvas->is_top_level() || canvas->game_object() == PopupSystem::Controller()->game_object()) continue;
    const engine::GameObject& root = *canvas->game_object();
    SCOPED_TRACE(root.name());
    const auto faults = LayoutCheck::FaultsUnder(root);
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
    if (topBar->transform().is_child_of(&root.transform())) continue;
    // At the map's top what scrolls rests too: nothing of it may stay under the bar.
    const bool scrolledToo = OnTheMap(c.screen) && c.screen != Screen::MapBottom;
    const auto underTheBar = LayoutCheck::InArea(root, bar, scrolledToo);
    EXPECT_TRUE(underTheBar.empty()) << "under the top bar:" << LayoutCheck::Report(underTheBar);
  }
  const engine::Image shot = game.Screenshot();
  EXPECT_EQ(LayoutCheck::MissingPicturePixels(shot), 0);
  gametest::KeepShot(shot,
                     (std::string("window-") + NameOf(c.screen) + "-" + std::to_string(c.width) + ".png").c_str());
}

// Every control of the map answers the player's first tap, at any zoom and wherever it floats at that moment: the
// wheel's ship bobs about its berth, so it is tapped at several moments of its flight.
// A window and a zoom of the map (0 as it opens, 1 zoomed in all the way, -1 out), one case each so that no case
// plays long in a window that draws every frame.
struct MapTaps {
  int width, height;
  float zoom;
};

class MapTapsInEveryWindow : public LatePlayerInAWindow, public ::testing::WithParamInterface<MapTaps> {
 protected:
  MapTapsInEveryWindow() : LatePlayerInAWindow(GetParam().width, GetParam().height) {}
};

TEST_P(MapTapsInEveryWindow, EveryControlOfTheMapOpensItsPopupAtTheFirstTap) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(OpenMap());
  const char* controls[] = {"RouletteBerth/RouletteButton", "EventCorner/EventsCalendar",
                            "EventCorner/GlobalLeaderboards", "Content/Station"};
  const float zoom = GetParam().zoom;
  if (zoom != 0) Zoom(zoom);
  for (const char* path : controls)
    for (double wait : {0.0, 0.45, 1.1}) {
      // Only the wheel's ship floats; the other controls stand still.
      if (wait > 0 && std::string(path) != controls[0]) continue;
      SCOPED_TRACE(std::string(path) + " at zoom " + std::to_string(zoom) + ", " + std::to_string(wait) + " s on");
      engine::GameObject* control = game.Find(path);
      ASSERT_NE(control, nullptr);
      const engine::Vector3 at = control->transform().position();
      map->ScrollToPosition({at.x, at.y}, 0);
      game.Seconds(0.5 + wait);
      ASSERT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
      ASSERT_TRUE(game.Click(control));
      EXPECT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() > 0; }, 30));
      // Closed as a player closes it.
      for (int i = 0; i < 4 && PopupSystem::Instance()->GetAmountActivePopups() > 0; ++i) {
        game.PressKey(engine::KeyCode::Escape);
        game.Seconds(0.6);
      }
      ASSERT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
      game.Seconds(0.3);
    }
}

// The windows players' desktops give.
const std::pair<int, int> kWindows[] = {{540, 960}, {546, 972}, {506, 900}};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (Screen screen : {Screen::Board, Screen::MapTop, Screen::MapBottom, Screen::MapZoomedIn, Screen::MapZoomedOut,
                        Screen::LaterPlanet, Screen::RewardPlanet})
    for (auto [w, h] : kWindows) cases.push_back({screen, w, h});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensInEveryWindow, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = NameOf(info.param.screen);
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

std::vector<MapTaps> MapTapCases() {
  std::vector<MapTaps> cases;
  for (auto [w, h] : kWindows)
    for (float zoom : {0.f, 1.f, -1.f}) cases.push_back({w, h, zoom});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, MapTapsInEveryWindow, ::testing::ValuesIn(MapTapCases()),
                         [](const ::testing::TestParamInfo<MapTaps>& info) {
                           const float zoom = info.param.zoom;
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (zoom > 0   ? "_zoomed_in"
                                   : zoom < 0 ? "_zoomed_out"
                                              : "_as_it_opens");
                         });

}  // namespace
