#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/BackGroundChangerScript.h"
#include "board/BoardBackground.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "economy/OfferPurchasesController.h"
#include "economy/sinks/SpaceSinksPanel.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PopupSystem.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "screens/hud/TopPanelInfo.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

// A player far into the game: every main planet bought, the four worlds' seasons running, the map unlocked.
class LateScreens : public ::testing::Test {
 protected:
  explicit LateScreens(GameDriver::Options options = {}) : game(options) {
    engine::Log::set_echo(false);
    const std::filesystem::path schedules = game.DataFolder() / "schedules";
    std::filesystem::create_directories(schedules);
    // Seasons that started a few weeks ago and end in a fortnight, as a player meets them (and the map's
    // countdowns read so in the README's picture).
    for (const char* world : {"WorldOfRaptors", "BugsWorld", "Ocean", "Avian"})
      std::ofstream(schedules / (std::string(world) + ".txt"))
          << "season_1," << DayFromToday(-20) << "," << DayFromToday(14);
    engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + schedules.string() + R"("})");
    // Far enough to have flown a mission: the roulette ship is on the map.
    EXPECT_TRUE(gametest::StoreSaveThatFlewAMission());
  }
  // "d.m.yyyy", days from today's date.
  static std::string DayFromToday(int days) {
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + std::chrono::hours(24 * days));
    std::tm day{};
    gmtime_r(&t, &day);
    return std::to_string(day.tm_mday) + "." + std::to_string(day.tm_mon + 1) + "." +
           std::to_string(day.tm_year + 1900);
  }

  ~LateScreens() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  void Start() {
    ASSERT_TRUE(game.StartGame());
    for (int id : {1, 2, 3, 4, 9, 10, 11}) PlayerData::DataPlanets->CreatePlanet(id);
    if (auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond))
      model->SpaceBlock(false);
    PlayerData::DataProgress->SetSeenSpaceMapButton();
    // What such a player has earned, for the pictures.
    PlayerData::DataResources->AddMoney(3.6e6, TypeMoney::Coin, false);
    PlayerData::DataResources->AddMoney(135, TypeMoney::Diamond, true);
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
    gui->Refresh(false);
    game.Seconds(1);
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
  }

  // The map opened by its button on the main menu, ready for taps.
  void OpenMapByItsButton() {
    auto* menu = gui->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>();
    ASSERT_TRUE(game.Click(menu->GetSpaceMapButton()->game_object()));
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsClosed() && !map->IsBlocked(); }, 600));
    game.Seconds(1);
  }

  // A finger's drag from one screen point to another over half a second, held still a moment so that the map does
  // not coast on, then a second to settle.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    game.PointerDown(from);
    game.Step();
    constexpr int steps = 30;
    for (int i = 1; i <= steps; ++i) {
      MovePointer(from + (to - from) * (static_cast<float>(i) / steps));
      game.Step();
    }
    game.Frames(6);
    game.PointerUp(to);
    game.Seconds(1);
  }
  void MovePointer(engine::Vector2 at) {
    engine::InputEvent e;
    e.type = engine::InputEventType::PointerMove;
    e.pointer_id = engine::InputEvent::kMousePointer;
    e.position = at;
    engine::EventSystem::instance().queue(e);
  }

  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
};

// What a player reads or taps on the map: its buttons, its texts and the planets' pictures, each with the thing
// on the map it belongs to (a planet, the station, the event corner, ...). The trading ship flies over everything
// and is left out.
struct MapThing {
  engine::GameObject* object;
  engine::GameObject* owner;
  bool text;
};

engine::GameObject* OwnerOnTheMap(engine::GameObject& object) {
  engine::GameObject* node = &object;
  while (engine::Transform* parent = node->transform().parent()) {
    const std::string& name = parent->game_object()->name();
    if (name == "Content" || name == "Planets" || name == "EventPlanets") return node;
    node = parent->game_object();
  }
  return node;
}

std::vector<MapThing> ThingsOnTheMap(SpaceMap& map) {
  std::vector<MapThing> things;
  auto add = [&](engine::GameObject& object, bool text) {
    if (!object.active_in_hierarchy()) return;
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
      if (t->game_object()->name() == SpaceSinksPanel::ObjectName) return;
    for (const MapThing& seen : things)
      if (seen.object == &object) return;
    things.push_back({&object, OwnerOnTheMap(object), text});
  };
  engine::GameObject& root = *map.game_object();
  for (auto* button : root.get_components_in_children<engine::Button>()) add(*button->game_object(), false);
  for (auto* text : root.get_components_in_children<engine::Text>())
    if (!text->text.empty() && text->color.a > 0) add(*text->game_object(), true);
  for (auto* image : root.get_components_in_children<engine::ui::Image>())
    if (image->game_object()->name() == "Planet") add(*image->game_object(), false);
  return things;
}

// Where a text's letters are on screen: its unwrapped size, at most its box, placed in the box as it is aligned.
engine::Rect InkOf(const engine::GameObject& object, const engine::Rect& box) {
  auto* text = object.get_component<engine::Text>();
  auto* rect = object.get_component<engine::RectTransform>();
  if (!text || !rect || rect->rect().width <= 0) return box;
  const engine::Vector2 need = text->preferred_size() * (box.width / rect->rect().width);
  const float w = std::min(need.x, box.width), h = std::min(need.y, box.height);
  float x = box.x + (box.width - w) / 2, y = box.y + (box.height - h) / 2;
  if (text->alignment == engine::TextAlign::Left) x = box.x;
  if (text->alignment == engine::TextAlign::Right) x = box.x_max() - w;
  if (text->vertical_alignment == engine::TextVerticalAlign::Top) y = box.y_max() - h;
  if (text->vertical_alignment == engine::TextVerticalAlign::Bottom) y = box.y;
  return {x, y, w, h};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float slack = 1;
  return a.x + slack < b.x_max() && b.x + slack < a.x_max() && a.y + slack < b.y_max() && b.y + slack < a.y_max();
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* t = object.transform().parent(); t && t->game_object()->name() != "Content"; t = t->parent())
    path = t->game_object()->name() + "/" + path;
  return path;
}

// Dragged from its bottom to its top and back, the map shows every planet and control whole at some rest, below
// the top bar and inside the screen's width; at every rest it fills the screen's width exactly, and no text lies
// on another planet's or control's picture, badge or text.
TEST_F(LateScreens, EveryPlanetAndControlOfTheSpaceMapComesIntoViewWhole) {
  Start();
  OpenMapByItsButton();
  engine::GameObject* topBar = game.Find("TopBarCanvas/TopBar");
  ASSERT_NE(topBar, nullptr);
  const float topBarBottom = GameDriver::ScreenRect(*topBar).y;
  ASSERT_GT(topBarBottom, 700);
  engine::GameObject* back = game.Find("SpaceMap/Map/Back");
  ASSERT_NE(back, nullptr);

  const std::vector<MapThing> things = ThingsOnTheMap(*map);
  ASSERT_GT(things.size(), 40u);
  std::vector<bool> seenWhole(things.size(), false);
  int rests = 0;
  auto look = [&](const char* shot) {
    ++rests;
    SCOPED_TRACE("rest " + std::to_string(rests));
    const engine::Rect content = GameDriver::ScreenRect(*map->spaceScrollerContent->game_object());
    EXPECT_NEAR(content.x, 0, 1);
    EXPECT_NEAR(content.width, 540, 1);
    std::vector<engine::Rect> rects;
    for (const MapThing& thing : things) {
      const engine::Rect box = GameDriver::ScreenRect(*thing.object);
      rects.push_back(thing.text ? InkOf(*thing.object, box) : box);
    }
    for (std::size_t i = 0; i < things.size(); ++i) {
      const engine::Rect& r = rects[i];
      if (r.x >= -1 && r.x_max() <= 541 && r.y >= -1 && r.y_max() <= topBarBottom + 1) seenWhole[i] = true;
      if (!things[i].text || OwnerOnTheMap(*things[i].object) == back) continue;
      for (std::size_t j = 0; j < things.size(); ++j)
        if (things[j].owner != things[i].owner && Overlap(r, rects[j]))
          ADD_FAILURE() << PathOf(*things[i].object) << " lies on " << PathOf(*things[j].object);
    }
    if (shot) gametest::KeepShot(game.Screenshot(), shot);
  };

  // Down to the station, then up to the event corner, a third of the screen a drag.
  float last = -1;
  for (int i = 0; i < 30; ++i) {
    Drag({270, 300}, {270, 620});
    const float y = GameDriver::ScreenRect(*map->spaceScrollerContent->game_object()).y;
    look(nullptr);
    if (std::abs(y - last) < 1) break;
    last = y;
  }
  EXPECT_NEAR(last, 0, 1) << "the map's bottom on the screen's";
  look("late-map-bottom.png");
  // The roulette's label reads under its button, not across its ring.
  engine::GameObject* wheel = game.Find("RouletteButton");
  engine::GameObject* wheelLabel = game.Find("RouletteButton/Text");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(wheelLabel, nullptr);
  EXPECT_LE(InkOf(*wheelLabel, GameDriver::ScreenRect(*wheelLabel)).y_max(), GameDriver::ScreenRect(*wheel).y + 1);
  last = -1;
  for (int i = 0; i < 30; ++i) {
    Drag({270, 620}, {270, 300});
    const engine::Rect content = GameDriver::ScreenRect(*map->spaceScrollerContent->game_object());
    look(nullptr);
    if (std::abs(content.y_max() - last) < 1) break;
    last = content.y_max();
  }
  EXPECT_NEAR(last, topBarBottom, 1) << "the map's top rests at the top bar's bottom";
  look("late-map-top.png");
  for (std::size_t i = 0; i < things.size(); ++i)
    EXPECT_TRUE(seenWhole[i]) << PathOf(*things[i].object) << " never came into view whole";
}

// Sideways the map follows the finger and springs back to the screen's width; zoomed in by the wheel, where it is
// wider than the screen, a sideways drag brings its edge into view.
TEST_F(LateScreens, ASidewaysDragLeavesThePlanetsOnTheScreen) {
  Start();
  OpenMapByItsButton();
  engine::GameObject* content = map->spaceScrollerContent->game_object();
  const engine::Rect before = GameDriver::ScreenRect(*content);
  ASSERT_NEAR(before.x, 0, 1);

  game.PointerDown({400, 480});
  game.Step();
  for (int i = 1; i <= 10; ++i) {
    MovePointer({400 - 15.f * static_cast<float>(i), 480});
    game.Step();
  }
  EXPECT_LT(GameDriver::ScreenRect(*content).x, -10) << "the map follows the finger sideways";
  game.PointerUp({250, 480});
  game.Seconds(1);
  EXPECT_NEAR(GameDriver::ScreenRect(*content).x, before.x, 1) << "and springs back";
  EXPECT_NEAR(GameDriver::ScreenRect(*content).y, before.y, 1);

  // Zoomed in as far as the wheel goes: the right column's names stick out of the screen until dragged in.
  for (int i = 0; i < 10; ++i) game.Wheel({270, 480}, 1);
  game.Seconds(0.5);
  ASSERT_GT(GameDriver::ScreenRect(*content).width, 600);
  engine::GameObject* name = nullptr;
  for (int id = 0; id < 12 && !name; ++id) {
    engine::GameObject* candidate = game.Find("Planets/Planet" + std::to_string(id) + "/Name");
    if (!candidate) continue;
    const engine::Rect r = GameDriver::ScreenRect(*candidate);
    if (r.y > 0 && r.y_max() < 850 && r.x_max() > 541) name = candidate;
  }
  ASSERT_NE(name, nullptr) << "a name cut at the right edge";
  Drag({400, 480}, {250, 480});
  const engine::Rect dragged = GameDriver::ScreenRect(*name);
  EXPECT_LE(dragged.x_max(), 541);
  EXPECT_GE(dragged.x, -1);
}

// The map's space picture covers the whole window of each size players have, so nothing of the board shows through.
class LateMapWindows : public LateScreens, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  LateMapWindows()
      : LateScreens(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                        static_cast<int>(GetParam().y)}) {}
};

TEST_P(LateMapWindows, TheSpacePictureCoversTheWholeWindow) {
  Start();
  OpenMapByItsButton();
  const engine::Vector2 screen = GameDriver::ScreenSize();
  ASSERT_EQ(screen.x, GetParam().x);
  engine::GameObject* backdrop = game.Find("SpaceMap/Map/Zoom/Background");
  ASSERT_NE(backdrop, nullptr);
  const engine::Rect r = GameDriver::ScreenRect(*backdrop);
  EXPECT_LE(r.x, 0.5f);
  EXPECT_GE(r.x_max(), screen.x - 0.5f);
  EXPECT_LE(r.y, 1);
  EXPECT_GE(r.y_max(), screen.y - 1);
  // Space is dark; the board's sand and sea are not. Down both edges, where no planet lies, below the top bar.
  const engine::Image shot = game.Screenshot();
  int bright = 0, seen = 0;
  for (const int x : {3, shot.width() - 4})
    for (int y = shot.height() / 8; y < shot.height(); y += 8) {
      const engine::Color c = shot.get_color(x, y);
      ++seen;
      if (c.r + c.g + c.b > 1.8f) ++bright;
    }
  EXPECT_LT(bright, seen / 10) << bright << " of " << seen << " points are bright";
  gametest::KeepShot(shot, ("late-map-window-" + std::to_string(static_cast<int>(screen.x)) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Windows, LateMapWindows,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}, engine::Vector2{708, 1260},
                                           engine::Vector2{450, 975}));

// Every canvas inside another one, by its path, with its rect on screen.
std::vector<std::pair<std::string, engine::Rect>> NestedCanvases() {
  std::vector<std::pair<std::string, engine::Rect>> out;
  engine::RectTransform::force_update_canvases();
  for (engine::GameObject* root : engine::World::instance().roots())
    for (auto* canvas : root->get_components_in_children<engine::Canvas>()) {
      if (canvas->is_outermost() || !canvas->game_object()->active_in_hierarchy()) continue;
      auto* rect = canvas->game_object()->get_component<engine::RectTransform>();
      if (rect) out.emplace_back(PathOf(*canvas->game_object()), rect->screen_rect());
    }
  return out;
}

// The player travels by taps from planet 0 to planets 1, 3 and 9: each board shows its own planet's region and
// every panel with a canvas of its own (the offer tab) where it stood on planet 0, not laid out as a screen.
TEST_F(LateScreens, TheBoardsOfLaterPlanetsShowTheirPanelsWhole) {
  Start();
  // The first offer runs, so its tab shows on the board's right edge.
  ASSERT_NE(TimeController::Instance().CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds,
                                                   OfferPurchasesController::OfferSeconds),
            nullptr);
  OfferPurchasesController::Instance()->Init();
  game.Seconds(1);
  engine::GameObject* tab = game.Find("OfferTab");
  ASSERT_NE(tab, nullptr);
  const engine::Rect tabRect = GameDriver::ScreenRect(*tab);
  EXPECT_NEAR(tabRect.x_max(), 535, 2) << "shown, just inside the right edge";
  EXPECT_NEAR(tabRect.width, 100, 1);
  const auto before = NestedCanvases();
  ASSERT_FALSE(before.empty());
  for (int id : {1, 3, 9}) {
    SCOPED_TRACE("planet " + std::to_string(id));
    OpenMapByItsButton();
    // Under the map, with the board's canvas off, the tab keeps its own size.
    EXPECT_FALSE(gui->mainCanvas->enabled());
    EXPECT_NEAR(GameDriver::ScreenRect(*tab).width, tabRect.width, 1);
    engine::GameObject* planet = game.Find("Planets/Planet" + std::to_string(id) + "/Planet");
    ASSERT_NE(planet, nullptr);
    for (int i = 0; i < 30 && GameDriver::ScreenRect(*planet).y_max() > 850; ++i) Drag({270, 600}, {270, 350});
    for (int i = 0; i < 30 && GameDriver::ScreenRect(*planet).y < 100; ++i) Drag({270, 350}, {270, 600});
    ASSERT_TRUE(game.Click(planet));
    ASSERT_TRUE(game.RunUntil([&] { return map->IsClosed(); }, 900));
    game.Seconds(1);
    EXPECT_EQ(PlayerData::DataPlanets->GetIdCurrentPlanet(), id);
    std::string shown;
    for (const auto& layer :
         {gui->backGroundChangerScript->backGroundAboveImage, gui->backGroundChangerScript->backGroundUnderImage})
      if (layer && layer->background) shown += layer->background->sprite().texture.path() + " ";
    EXPECT_NE(shown.find("planet-" + std::to_string(id) + "/region-"), std::string::npos) << shown;
    const auto now = NestedCanvases();
    for (const auto& [path, rect] : before) {
      bool found = false;
      for (const auto& [otherPath, otherRect] : now) {
        if (otherPath != path) continue;
        found = true;
        EXPECT_NEAR(otherRect.x, rect.x, 1) << path;
        EXPECT_NEAR(otherRect.y, rect.y, 1) << path;
        EXPECT_NEAR(otherRect.width, rect.width, 1) << path;
        EXPECT_NEAR(otherRect.height, rect.height, 1) << path;
      }
      EXPECT_TRUE(found) << path;
    }
    // A board played a while, for the picture: creatures of a few levels, and coins and diamonds earned.
    const std::vector<Cat*> cats = gametest::Place(
        {{5, 0.2f, 0.85f}, {4, 0.75f, 0.75f}, {3, 0.4f, 0.5f}, {2, 0.15f, 0.2f}, {1, 0.8f, 0.3f}, {0, 0.55f, 0.1f}});
    ASSERT_EQ(std::count(cats.begin(), cats.end(), nullptr), 0);
    gametest::DismissNewCreatures(game);
    PlayerData::DataResources->AddMoney(4.8e6 * id, TypeMoney::Coin, false);
    game.Seconds(2);
    gametest::KeepShot(game.Screenshot(), ("late-board-planet-" + std::to_string(id) + ".png").c_str());
  }
}

}  // namespace
