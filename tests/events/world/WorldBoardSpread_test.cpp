#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "WorldBoardOnScreen.h"
#include "WorldOnScreen.h"
#include "board/CatGrid.h"
#include "board/CatsLifeZone.h"
#include "board/TapDragLogic.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/framework/WorldRows.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

// A world's board filled to its sixteen creatures and eggs, in every world and on the screens players have: the
// items spread over the ground, each one drawn where a click reaches it, and the world's screen reads whole.
namespace {

using namespace worldboard;
using gametest::LayoutCheck;

struct SpreadScreen {
  const char* name;
  GameDriver::Mode mode;
  int width, height;
};

// The ground of the worlds' picture ends at its horizon, about 250 px up the 960 of the screen.
constexpr float kSpreadHorizonShare = 250.f / 960;

// A board item's touch circle on screen, in pixels.
struct SpreadCircle {
  engine::Vector2 centre;
  float radius;
  std::string what;
};

SpreadCircle SpreadCircleOf(engine::GameObject& object, const std::string& what) {
  const engine::Rect box = object.get_component<engine::CircleCollider2D>()->world_bounds();
  const engine::Vector2 low = ScreenAt({box.x, box.y, 0}), high = ScreenAt({box.x_max(), box.y_max(), 0});
  return {{(low.x + high.x) / 2, (low.y + high.y) / 2}, (high.x - low.x) / 2, what};
}

// What a board item draws, on screen.
engine::Rect SpreadDrawnRect(engine::GameObject& object) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto* sprite : object.get_components_in_children<engine::SpriteRenderer>()) {
    engine::Rect box;
    if (!sprite->is_active_and_enabled() || !sprite->has_sprite() || !sprite->world_bounds(box)) continue;
    const engine::Vector2 low = ScreenAt({box.x, box.y, 0}), high = ScreenAt({box.x_max(), box.y_max(), 0});
    x0 = std::min(x0, low.x), y0 = std::min(y0, low.y), x1 = std::max(x1, high.x), y1 = std::max(y1, high.y);
  }
  return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Pixels of the renderer's missing-picture colour.
int SpreadMagentaPixels(const engine::Image& shot) {
  int count = 0;
  const auto& bytes = shot.bytes();
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    if (bytes[i] > 235 && bytes[i + 1] < 20 && bytes[i + 2] > 235) ++count;
  return count;
}

bool SpreadOverlap(const engine::Rect& a, const engine::Rect& b) {
  const float slack = LayoutCheck::Slack;
  return a.x + slack < b.x_max() && b.x + slack < a.x_max() && a.y + slack < b.y_max() && b.y + slack < a.y_max();
}

// A screen and a world, by its place in the worlds' list.
using SpreadCase = std::tuple<SpreadScreen, int>;

// The running game with every world's season running, so that each can be joined.
class SpreadBoard : public WorldBoardTest {
 protected:
  static constexpr const char* Running = "s0,1.1.2020,31.12.2030";

  explicit SpreadBoard(GameDriver::Options driver)
      : WorldBoardTest(
            {.schedules = {{"WorldOfRaptors", Running}, {"BugsWorld", Running}, {"Ocean", Running}, {"Avian", Running}},
             .driver = driver}) {}

  engine::GameObject* Hud(TypeGameEvent type, const std::string& part) {
    return game.Find(std::string(WorldRows::Of(type)->ControllerName) + "/Canvas/Hud/" + part);
  }
  engine::GameObject* WorldCanvas(TypeGameEvent type) {
    return game.Find(std::string(WorldRows::Of(type)->ControllerName) + "/Canvas");
  }

  // The board's items, each with its touch circle.
  std::vector<SpreadCircle> Items(TypeGameEvent type) {
    std::vector<SpreadCircle> items;
    for (Egg* egg : Pool(type).GetAllEggs()) items.push_back(SpreadCircleOf(*egg->game_object(), "an egg"));
    for (Creature* creature : Pool(type).GetAllCreatures())
      items.push_back(
          SpreadCircleOf(*creature->game_object(), "the creature of level " + std::to_string(creature->GetId())));
    return items;
  }

  // What keeps items from being seen and tapped one by one: an item's centre under another's touch circle, an item
  // off the ground or the screen, or over the HUD's egg button.
  std::vector<std::string> SpreadFaults(TypeGameEvent type) {
    std::vector<std::string> faults;
    const std::vector<SpreadCircle> items = Items(type);
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const SpreadCircle &a = items[i], &b = items[j];
        const float apart = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
        if (apart <= std::max(a.radius, b.radius))
          faults.push_back(a.what + " and " + b.what + " " + std::to_string(apart) + " px apart, touch radius " +
                           std::to_string(std::max(a.radius, b.radius)));
      }
    const engine::Vector2 screen = engine::Display::screen_size();
    const float horizon = screen.y * kSpreadHorizonShare;
    engine::GameObject* eggButton = Hud(type, "EggButton");
    if (!eggButton) return {"no egg button shown"};
    const float underButton = GameDriver::ScreenRect(*eggButton).y;
    std::vector<engine::GameObject*> objects;
    for (Egg* egg : Pool(type).GetAllEggs()) objects.push_back(egg->game_object());
    for (Creature* creature : Pool(type).GetAllCreatures()) objects.push_back(creature->game_object());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const SpreadCircle& item = items[i];
      const float feet = item.centre.y - item.radius;
      if (feet < -LayoutCheck::Slack || feet > horizon) faults.push_back(item.what + " stands off the ground");
      if (item.centre.x - item.radius < 0 || item.centre.x + item.radius > screen.x)
        faults.push_back(item.what + " is cut by the screen's side");
      if (SpreadDrawnRect(*objects[i]).y_max() > underButton + LayoutCheck::Slack)
        faults.push_back(item.what + " reaches the egg button");
    }
    return faults;
  }

  // A few seconds of the items walking: they never stand over each other.
  void ExpectSpreadWhileWalking(TypeGameEvent type, double seconds) {
    ASSERT_EQ(Items(type).size(), 16u);
    for (double t = 0; t < seconds; t += 0.5) {
      const auto faults = SpreadFaults(type);
      ASSERT_TRUE(faults.empty()) << "at " << t << " s:" << LayoutCheck::Report(faults);
      game.Seconds(0.5);
    }
  }

  // The world's screen reads whole: its texts in their boxes and on the screen, none on a control it does not
  // belong to; no control off the screen, under the top bar or under another; no item under a control; and no
  // picture missing.
  void ExpectScreenWhole(TypeGameEvent type) {
    for (engine::Canvas* canvas : engine::Canvas::all_active())
      if (canvas->is_top_level()) {
        SCOPED_TRACE(LayoutCheck::PathOf(*canvas->game_object()));
        const auto faults = LayoutCheck::FaultsUnder(*canvas->game_object());
        EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
      }
    engine::GameObject* canvas = WorldCanvas(type);
    ASSERT_NE(canvas, nullptr);
    const engine::Vector2 screen = engine::Display::screen_size();
    std::vector<std::pair<std::string, engine::Rect>> controls;
    std::vector<engine::Transform*> nodes;
    for (engine::Selectable* control : canvas->get_components_in_children<engine::Selectable>())
      if (control->is_active_and_enabled()) {
        controls.emplace_back(LayoutCheck::PathOf(*control->game_object()),
                              control->game_object()->get_component<engine::RectTransform>()->screen_rect());
        nodes.push_back(control->transform());
      }
    ASSERT_FALSE(controls.empty());
    for (const auto& [name, rect] : controls) {
      const float slack = LayoutCheck::Slack;
      EXPECT_FALSE(rect.x < -slack || rect.y < -slack || rect.x_max() > screen.x + slack ||
                   rect.y_max() > screen.y + slack)
          << name << " runs off the screen";
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        // A control's own parts (a bar's track) lie on it.
        if (!nodes[i]->is_child_of(nodes[j]) && !nodes[j]->is_child_of(nodes[i])) {
          EXPECT_FALSE(SpreadOverlap(controls[i].second, controls[j].second))
              << controls[i].first << " lies on " << controls[j].first;
        }
    if (engine::GameObject* bar = game.Find("TopBarCanvas/TopBar")) {
      const auto under = LayoutCheck::InArea(*canvas, GameDriver::ScreenRect(*bar));
      EXPECT_TRUE(under.empty()) << "under the top bar:" << LayoutCheck::Report(under);
    }
    for (const SpreadCircle& item : Items(type)) {
      const engine::Rect touch{item.centre.x - item.radius, item.centre.y - item.radius, 2 * item.radius,
                               2 * item.radius};
      for (const auto& [name, rect] : controls)
        EXPECT_FALSE(SpreadOverlap(touch, rect)) << item.what << " under " << name;
    }
    EXPECT_EQ(SpreadMagentaPixels(game.Screenshot()), 0) << "a picture the renderer could not draw";
  }

  // The world's offers come on their own timers; a click meant for the board would land on them.
  void ClosePopups() {
    if (PopupSystem::Instance()->GetAmountActivePopups() > 0) worldscreen::CloseAll(game);
  }

  // Sixteen items: the two eggs of the start, a creature of every level below the top one (which ends the
  // evolution), eggs up to the board's limit.
  void Fill(TypeGameEvent type) {
    // Levels the player has met already: no new-level popups on the way.
    for (int level = 0; level < GameElementsController::TopLevel; ++level)
      if (WorldCollectionItem* entry = World(type).GetCreatureFromCollection(level)) entry->IsOpened = true;
    for (int level = 0; level < GameElementsController::TopLevel; ++level)
      Board(type).SpawnCreature(Board(type).CreateCreature(level, std::nullopt), false);
    while (World(type).GetAmountGameItems() < EventDataWrapper::MaxAmountGameItemsOnPlanet) Board(type).CreateEgg();
    ClosePopups();
  }

  // Each creature, then each egg, clicked where it is drawn: the click reaches it, a creature counts its tap and an
  // egg hatches.
  void ExpectEachTappable(TypeGameEvent type) {
    for (Creature* creature : Pool(type).GetAllCreatures()) {
      SCOPED_TRACE("the creature of level " + std::to_string(creature->GetId()));
      ClosePopups();
      int taps = 0;
      TapDragLogic* drag = creature->GetTapDragLogic();
      ASSERT_NE(drag, nullptr);
      const engine::EventToken token = drag->ClickEvent.add([&taps] { ++taps; });
      game.ClickAt(ScreenAt(creature->GetCenterPosition()));
      drag->ClickEvent.remove(token);
      EXPECT_EQ(taps, 1) << "the click reached "
                         << (game.HitAt(ScreenAt(creature->GetCenterPosition()))
                                 ? LayoutCheck::PathOf(*game.HitAt(ScreenAt(creature->GetCenterPosition())))
                                 : std::string("nothing"));
    }
    const std::vector<Egg*> eggs = Pool(type).GetAllEggs();
    for (std::size_t i = 0; i < eggs.size(); ++i) {
      ClosePopups();
      game.ClickAt(ScreenAt(eggs[i]->transform()->position()));
      EXPECT_FALSE(eggs[i]->game_object()->active_self()) << "egg " << i << " hatched by its click";
    }
    EXPECT_EQ(Pool(type).GetAllCreatures().size(), 16u);
  }
};

class WorldBoardSpread : public SpreadBoard, public ::testing::WithParamInterface<SpreadCase> {
 protected:
  static const SpreadScreen& Screen() { return std::get<0>(GetParam()); }
  WorldBoardSpread() : SpreadBoard({Screen().mode, Screen().width, Screen().height}) {}

  template <TypeGameEvent W>
  void PlayFull(const char* name) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<W>());
    ClosePopups();
    game.Seconds(1);  // the offer tabs slide back in
    {
      SCOPED_TRACE("as joined");
      ExpectScreenWhole(W);
    }
    Fill(W);
    game.Seconds(1);  // the eggs slide onto the ground
    // How they walk is the same on every screen; drawn frames cost a window much more than the headless screen.
    ASSERT_NO_FATAL_FAILURE(ExpectSpreadWhileWalking(W, Screen().mode == GameDriver::Mode::Headless ? 6 : 1));
    ClosePopups();
    game.Seconds(1);
    {
      SCOPED_TRACE("full");
      ExpectScreenWhole(W);
    }
    gametest::KeepShot(game.Screenshot(), (std::string("world-full-") + name + "-" + Screen().name + ".png").c_str());
    ExpectEachTappable(W);
    ASSERT_TRUE(game.Click(Hud(W, "CloseButton")));
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen(W); }, 600));
  }
};

TEST_P(WorldBoardSpread, AFullBoardSpreadsOverTheGroundEachItemTappableWhereItIsDrawn) {
  using Play = void (WorldBoardSpread::*)(const char*);
  const std::pair<Play, const char*> worlds[] = {{&WorldBoardSpread::PlayFull<Raptors>, "raptors"},
                                                 {&WorldBoardSpread::PlayFull<Bugs>, "bugs"},
                                                 {&WorldBoardSpread::PlayFull<worldtypes::Ocean>, "ocean"},
                                                 {&WorldBoardSpread::PlayFull<worldtypes::Avian>, "avian"}};
  const auto& [play, name] = worlds[std::get<1>(GetParam())];
  (this->*play)(name);
}

// A save of a build that heaped a full board on one spot.
class HeapedWorldBoard : public SpreadBoard {
 protected:
  HeapedWorldBoard() : SpreadBoard({}) {}
};

TEST_F(HeapedWorldBoard, AFullBoardASaveHeapedOnOneSpotSpreadsWhenTheWorldOpensItsRecordsKept) {
  ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<Raptors>());
  AnswerNewLevels();
  ASSERT_TRUE(game.Click(Hud(Raptors, "CloseButton")));
  ASSERT_TRUE(game.RunUntil([] { return !IsOpen(Raptors); }, 600));
  // Sixteen records on one spot of the ground: the two eggs of the start, seven more, seven creatures.
  const MyVector3 spot(0.2f, GroundY, 0);
  for (WorldEggItem& egg : *World().GetEggs()) egg.Position = std::make_shared<MyVector3>(spot);
  while (World().GetEggs()->size() < 9) {
    WorldEggItem egg;
    egg.Position = std::make_shared<MyVector3>(spot);
    World().AddNewEgg(egg);
  }
  for (int level = 0; level < GameElementsController::TopLevel; ++level)
    World().AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, spot}));

  OpenMap();
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors));
  AnswerNewLevels();
  ClosePopups();
  // The eggs lie apart at once; the creatures walk off the heap to their places.
  ASSERT_TRUE(game.RunUntil([this] { return SpreadFaults(Raptors).empty(); }, 60 * 60))
      << LayoutCheck::Report(SpreadFaults(Raptors));
  ASSERT_NO_FATAL_FAILURE(ExpectSpreadWhileWalking(Raptors, 4));
  EXPECT_EQ(World().GetEggs()->size(), 9u);
  ASSERT_EQ(World().GetCreatures()->size(), 7u);
  for (int level = 0; level < GameElementsController::TopLevel; ++level) EXPECT_EQ(OfLevel(level).size(), 1u);
  // Each record is where its item now stands.
  for (Egg* egg : Pool().GetAllEggs()) {
    const engine::Vector3 at = egg->transform()->local_position();
    const auto& eggs = *World().GetEggs();
    EXPECT_TRUE(std::any_of(eggs.begin(), eggs.end(), [&](const WorldEggItem& record) {
      return std::fabs(record.Position->x - at.x) < 1e-4f && std::fabs(record.Position->y - at.y) < 1e-4f;
    })) << "an egg's record stayed on the heap";
  }
  gametest::KeepShot(game.Screenshot(), "world-heaped-save-spread.png");
}

// The main board goes on under an open world.
using WorldOverTheMainBoard = HeapedWorldBoard;

TEST_F(WorldOverTheMainBoard, AMainBoardCreatureMadeWhileAWorldIsOpenWalksOnItsOwnBoardAndTakesNoPlaceOfTheWorlds) {
  ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<Raptors>());
  CatsLifeZone* world = CatsLifeZone::Current();
  CatsLifeZone* main = CatsLifeZone::MainBoard();
  ASSERT_NE(world, nullptr);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(world, main);
  ASSERT_EQ(CatGrid::CountHeld(), 2) << "the world's two eggs";
  const std::vector<Cat*> cats = gametest::Place({{0, 0.2f, 0.5f}, {0, 0.5f, 0.5f}, {0, 0.8f, 0.5f}});
  game.Seconds(12);
  EXPECT_EQ(CatGrid::CountHeld(), 2) << "a main board creature took a place of the world's ground";
  const engine::Rect board = main->LifeZoneRect();
  for (Cat* cat : cats) {
    ASSERT_NE(cat, nullptr);
    const engine::Vector3 at = cat->transform()->position();
    EXPECT_GT(at.y, board.y - 0.6f) << "it walked down onto the world's ground";
    EXPECT_LT(at.y, board.y_max() + 0.6f);
  }
}

std::string SpreadCaseName(const ::testing::TestParamInfo<SpreadCase>& info) {
  static const char* const names[] = {"Raptors", "Bugs", "Ocean", "Avian"};
  const SpreadScreen& screen = std::get<0>(info.param);
  return std::string(names[std::get<1>(info.param)]) + "_" +
         (screen.mode == GameDriver::Mode::Window ? "Window" : "Headless") + std::to_string(screen.width) + "x" +
         std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WorldBoardSpread,
    ::testing::Combine(::testing::Values(SpreadScreen{"540x960", GameDriver::Mode::Headless, 540, 960},
                                         SpreadScreen{"546x972", GameDriver::Mode::Window, 546, 972},
                                         SpreadScreen{"506x900", GameDriver::Mode::Window, 506, 900}),
                       ::testing::Range(0, 4)),
    SpreadCaseName);

}  // namespace
