/*
 * Tests the HUD by itself: each test builds it on a fresh screen in a started game, then changes
 * the world's data and reads the HUD's texts, colours and active states. The data object belongs
 * to the event system and the HUD watches that same object, so a change to it shows in the HUD
 * with no call in between. The egg button needs its callbacks first, which InitEggButton gives it
 * together with a log of purchases and chest offers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreDiamondPopup.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/hud/ScoreValueChangedInfoObject.h"
#include "events/world/hud/WorldHud.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupSystem.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// A world's head-up display in the running game, built under a screen of its own as the world screen gives it its
// "Hud" object.
namespace {

using gametest::GameDriver;

class WorldHudTest : public ::testing::Test {
 protected:
  WorldHudTest() {
    // The engine's log is echoed only when WORLD_HUD_LOG is set, to any value, even an empty one.
    // Switched before StartGame so that the start is quiet too; the destructor puts the
    // process-wide switch back on for later tests.
    engine::Log::set_echo(std::getenv("WORLD_HUD_LOG") != nullptr);
    // EXPECT because a constructor cannot hold an ASSERT, which returns. A failed start is
    // therefore recorded, and the test body still runs.
    EXPECT_TRUE(game.StartGame());
  }
  ~WorldHudTest() override { engine::Log::set_echo(true); }

  // A screen over the main game with an empty "Hud", and the world's HUD built into it.
  WorldHud* Build(TypeGameEvent type) {
    // The canvas takes the main camera, so the game must have started. The screen stays after the
    // call, and a second Build in one test adds another beside it.
    auto* root = engine::GameObject::create("WorldScreen");
    root->add_component<engine::RectTransform>();
    auto* canvas = root->add_component<engine::Canvas>();
    canvas->set_sorting_order(50);
    canvas->world_camera = engine::Handle<engine::Camera>(engine::Camera::main());
    root->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
    root->add_component<engine::GraphicRaycaster>();
    auto* hud = engine::RectTransform::create("Hud", &root->transform());
    hud->stretch();
    return WorldHud::Build(*hud->game_object(), type);
  }
  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  static void SetAmber(EventDataWrapper& world, double amber) {
    // Empties the amber before adding, so the world ends with exactly that amount: with 100 held,
    // 30 means minus 100, plus 30. Watchers can see 0 in between.
    if (world.Amber() > 0) world.RemoveAmber(world.Amber());
    world.AddAmber(amber, false);
  }
  static std::shared_ptr<WorldCreatureItem> Creature(int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0, 0, 0)});
  }
  void Shot(const char* name) { gametest::KeepShot(game.Screenshot(), name); }

  GameDriver game;
};

// Gives the idle texts of the pool as well as the busy ones, so callers ask IsActive themselves.
std::vector<ScoreValueChangedInfoObject*> Texts(ScoreChangedInfoManager& manager) {
  std::vector<ScoreValueChangedInfoObject*> all;
  engine::Transform& parent = manager.scoreInfoObjectParent->transform();
  for (std::size_t i = 0; i < parent.child_count(); ++i)
    all.push_back(parent.child(i)->game_object()->get_component<ScoreValueChangedInfoObject>());
  return all;
}

// The controller's purchase as it is: with room on the board the price leaves the amber and the egg is counted.
struct Purchases {
  std::vector<double> prices;
  int chests = 0;
  bool roomOnBoard = true;
};
// The world and the log are captured by reference and must be alive whenever the button calls
// back.
void InitEggButton(BuyEggButton& button, EventDataWrapper& world, Purchases& log) {
  button.Init(
      &world,
      [&world, &log](double price) {
        log.prices.push_back(price);
        if (!log.roomOnBoard) return;
        world.RemoveAmber(price);
        world.AddABoughtOfEgg();
      },
      [&log] { ++log.chests; });
}

TEST_F(WorldHudTest, AnEggCostsWhatTheButtonShowsAndExactlyThatMuchAmberBuysIt) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  WorldHud* hud = Build(TypeGameEvent::WorldOfRaptors);
  Purchases log;
  InitEggButton(*hud->buyEggButton, world, log);
  const double price = EventWorld::Balance::GetPriceForEgg(world.AmountOfBoughtEggs() + 1);
  EXPECT_EQ(hud->buyEggButton->GetNextPrice(), price);
  EXPECT_EQ(hud->buyEggButton->priceText->get_text(), GameHelper::FormatPrice(price, true));
  engine::GameObject* egg = game.Find("Hud/EggButton/Egg");
  ASSERT_NE(egg, nullptr);

  // One below the price is refused before the purchase callback is reached, and offers no chest,
  // as the count of 1 at the end shows.
  SetAmber(world, price - 1);
  EXPECT_EQ(hud->buyEggButton->priceText->color, hud->buyEggButton->noAmbersColor);
  ASSERT_TRUE(game.Click(egg));
  EXPECT_TRUE(log.prices.empty()) << "one amber short";
  EXPECT_EQ(world.Amber(), price - 1);

  // Exactly the price is enough. The purchase leaves 0, less than the raised next price, and that
  // is when the button calls for the chest.
  SetAmber(world, price);
  EXPECT_EQ(hud->buyEggButton->priceText->color, hud->buyEggButton->white);
  Shot("world-hud.png");
  ASSERT_TRUE(game.Click(egg));
  ASSERT_EQ(log.prices, std::vector<double>{price});
  EXPECT_EQ(world.Amber(), 0);
  const double next = EventWorld::Balance::GetPriceForEgg(world.AmountOfBoughtEggs() + 1);
  EXPECT_GT(next, price);
  EXPECT_EQ(hud->buyEggButton->GetNextPrice(), next);
  EXPECT_EQ(hud->buyEggButton->priceText->color, hud->buyEggButton->noAmbersColor);
  EXPECT_EQ(log.chests, 1) << "the next egg is out of reach";
}

TEST_F(WorldHudTest, WithoutRoomOnTheBoardThePriceAndTheAmberStayAndNoChestIsOffered) {
  EventDataWrapper& world = World(TypeGameEvent::BugsWorld);
  WorldHud* hud = Build(TypeGameEvent::BugsWorld);
  Purchases log;
  log.roomOnBoard = false;
  InitEggButton(*hud->buyEggButton, world, log);
  const double price = hud->buyEggButton->GetNextPrice();
  SetAmber(world, price + 10);
  hud->buyEggButton->TryBuyEgg();
  EXPECT_EQ(log.prices, std::vector<double>{price});
  EXPECT_EQ(hud->buyEggButton->GetNextPrice(), price);
  EXPECT_EQ(world.Amber(), price + 10);
  EXPECT_EQ(log.chests, 0);
  // With room, the purchase leaves 10: the chest comes once.
  log.roomOnBoard = true;
  // The first call buys and leaves 10, too little for the next egg, so the chest is offered. The
  // second stops before the callback: prices holds the refused attempt and this one purchase, and
  // the chest count stays 1.
  hud->buyEggButton->TryBuyEgg();
  hud->buyEggButton->TryBuyEgg();
  EXPECT_EQ(log.prices.size(), 2u) << "the second try could not afford it";
  EXPECT_EQ(log.chests, 1);
}

TEST_F(WorldHudTest, TheEggButtonHidesOnceTheEvolutionIsCompleteAndComesBackWithTheNextOne) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  WorldHud* hud = Build(TypeGameEvent::WorldOfRaptors);
  Purchases log;
  InitEggButton(*hud->buyEggButton, world, log);
  ASSERT_TRUE(hud->buyEggButton->game_object()->active_self());
  world.FastComplite();
  ASSERT_TRUE(world.IsEvolutionOnPlanetFinished());
  // The button is read after a change of amber has reached it; RebuildPlanet below needs none.
  world.AddAmber(1, false);
  EXPECT_FALSE(hud->buyEggButton->game_object()->active_self());
  world.RebuildPlanet();
  EXPECT_TRUE(hud->buyEggButton->game_object()->active_self()) << "the evolution starts again";
}

TEST_F(WorldHudTest, TheAmberPanelShowsTheAmberAndItsRateAndOpensTheStoreWhileTheWorldEarns) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  world.GetCreatures()->clear();
  world.GetAmberPerSecond()->Calculate();
  WorldHud* hud = Build(TypeGameEvent::WorldOfRaptors);
  AmbersInfo& info = *hud->ambersInfo;
  SetAmber(world, 12345);
  EXPECT_EQ(info.nowAmberInfoText->get_text(), GameHelper::FormatPrice(12345.0, true));
  // The cases must keep firstCreatures from falling, since the loop below can only raise the
  // world's count. The store closes between 127 and 128 even though the level 2 still earns.
  const struct {
    const char* name;
    std::vector<int> levels;
    int firstCreatures;
    bool usable;
  } cases[] = {
      {"no creature earns", {}, 0, false},
      {"a level 2 earns 7", {2}, 0, true},
      {"127 first creatures", {2}, 127, true},
      {"128 first creatures", {2}, 128, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.GetCreatures()->clear();
    while (world.GetAmountOfFirstCreatures() < c.firstCreatures) world.AddAmountOfFirstCreatures();
    for (int level : c.levels) world.AddNewCreature(Creature(level));
    world.GetAmberPerSecond()->Calculate();
    EXPECT_EQ(info.ambersPerSecondInfoText->get_text(), GameHelper::FormatPrice(world.GetAmberPerSecondValue(), true));
    EXPECT_EQ(info.storeButton->interactable, c.usable);
    EXPECT_EQ(info.storeButton2->interactable, c.usable);
    EXPECT_EQ(info.storePlus->active_self(), c.usable);
  }
}

TEST_F(WorldHudTest, ATapOnTheAmberPanelOpensTheStoreAtTheWorldsAmber) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  // A world that earns nothing keeps its store buttons disabled, so one creature is put in first.
  world.AddNewCreature(Creature(1));
  // The new level brings its popup: closed first.
  for (int i = 0; i < 4; ++i) {
    game.Seconds(0.5);
    PopupSystem::Instance()->CloseAll();
  }
  game.Seconds(1);
  ASSERT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
  Build(TypeGameEvent::WorldOfRaptors);
  engine::GameObject* store = game.Find("Hud/Ambers/Store");
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(game.Click(store));
  // A popup shows two frames after it opens, so it is looked for after the third.
  game.Frames(3);
  auto* popup = game.Popup<StoreDiamondPopup>();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  Shot("world-hud-amber-store.png");
}

TEST_F(WorldHudTest, ScoreGainsFloatAsWholeNumbersFromAPoolThatGrowsOnlyWhenEveryTextIsBusy) {
  EventDataWrapper& world = World(TypeGameEvent::WorldOfRaptors);
  WorldHud* hud = Build(TypeGameEvent::WorldOfRaptors);
  ScoreChangedInfoManager& texts = *hud->scoreChangedInfo;
  ASSERT_EQ(texts.GetPoolSize(), 10u);
  // The score text starts and takes the texts as its own: the pool stays ten.
  game.Frames(1);
  ASSERT_EQ(texts.GetPoolSize(), 10u);
  // Fractions are dropped, not rounded, and from a thousand up so is everything below the
  // thousands: 999.9 gives +999 and 2500 gives +2000.
  const struct {
    double gained;
    const char* text;
  } cases[] = {{12.7, "+12"}, {12345, "+12000"}, {999.9, "+999"}, {2500, "+2000"}};
  for (const auto& c : cases) {
    texts.SayAboutChangedValue(c.gained);
    ScoreValueChangedInfoObject* shown = nullptr;
    for (ScoreValueChangedInfoObject* text : Texts(texts))
      if (text->IsActive() && text->moneyValueText->get_text() == c.text) shown = text;
    EXPECT_NE(shown, nullptr) << c.text;
  }
  texts.StopSaying();
  for (ScoreValueChangedInfoObject* text : Texts(texts)) EXPECT_FALSE(text->IsActive());
  // The world's own score: the score bar's text tells the texts of a merge's gain.
  world.AddScore(40);
  // Counted, not just found: a second text with the same gain would mean the bar had told the
  // manager twice.
  int forty = 0;
  for (ScoreValueChangedInfoObject* text : Texts(texts))
    forty += text->IsActive() && text->moneyValueText->get_text() == "+40";
  EXPECT_EQ(forty, 1);
  // One text is busy with +40, so nine more fill the pool of ten and only the tenth has to add
  // one.
  for (int i = 0; i < 9; ++i) texts.SayAboutChangedValue(5);
  EXPECT_EQ(texts.GetPoolSize(), 10u);
  texts.SayAboutChangedValue(5);
  EXPECT_EQ(texts.GetPoolSize(), 11u) << "all ten were busy";
  // Longer than a text floats, so eleven texts are idle and eleven new gains fit without growth.
  game.Seconds(1.2);
  for (int i = 0; i < 11; ++i) texts.SayAboutChangedValue(5);
  EXPECT_EQ(texts.GetPoolSize(), 11u) << "the finished texts are used again";
  texts.StopSaying();
  for (ScoreValueChangedInfoObject* text : Texts(texts)) EXPECT_FALSE(text->IsActive());
}

TEST_F(WorldHudTest, BugsWorldHasNoScoreTextsAndLeavesItsPanelsAlone) {
  WorldHud* bugs = Build(TypeGameEvent::BugsWorld);
  EXPECT_FALSE(bugs->scoreChangedInfo);
  EXPECT_FALSE(bugs->corrector);
  WorldHud* raptors = Build(TypeGameEvent::WorldOfRaptors);
  ASSERT_TRUE(raptors->corrector);
  game.Frames(2);
  // Both HUDs exist now, but just the Raptors one has a corrector, so it is the current one.
  EXPECT_EQ(UICorrector::Current(), raptors->corrector.get());
  auto* panel = raptors->game_object()->get_component<engine::RectTransform>();
  EXPECT_EQ(panel->anchor_min(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panel->anchor_max(), (engine::Vector2{1, 1}));
  EXPECT_EQ(raptors->corrector->anchorOffsetMaxY, 0) << "the whole screen is safe";
}

}  // namespace
