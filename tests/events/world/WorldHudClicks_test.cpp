/*
 * Drives open event worlds through their HUD: taps go to the screen places of objects found by
 * path, and the outcome is read from popups, HUD objects and the world's data. Each test enters
 * the Raptors world first; two of them then leave by its close button and wait for a free map
 * before entering Bugs. Popups come in queues and cover the HUD, so they are answered or closed
 * before the next tap. Game time passes in the waits between steps, so the order of taps, waits
 * and readings matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WorldBoardOnScreen.h"
#include "economy/store/StoreDiamondPopup.h"
#include "events/framework/WorldRows.h"
#include "events/world/collection/EventWikiPopup.h"
#include "events/world/completion/EventEndEventPopup.h"
#include "events/world/hud/ScoreValueChangedInfoObject.h"
#include "events/world/hud/WorldHud.h"
#include "events/world/info/EventResetPlanetPopup.h"
#include "events/world/widgets/ScoreInfoPopup.h"
#include "events/world/widgets/X2ClickPopup.h"
#include "kit/widgets/TabButtonSpript.h"
#include "economy/RewardObjectsAnimation.h"
#include "support/KeepShot.h"

// The world's HUD on its screen, used as a player uses it: every button tapped at its place on the screen.
namespace {

using namespace worldboard;

class WorldHudClicks : public WorldBoardTest {
 protected:
  static WorldHud& Hud(TypeGameEvent type = Raptors) { return *Controller(type).hud; }
  // The row's controller name starts the path, so Raptors with CloseButton gives
  // WorldOfRaptorsEventController/Canvas/Hud/CloseButton. The row is dereferenced unchecked: the
  // type must be one WorldRows knows.
  static std::string HudPath(TypeGameEvent type, const std::string& part) {
    return std::string(WorldRows::Of(type)->ControllerName) + "/Canvas/Hud/" + part;
  }
  // A creature shown at a point of the board, as a hatched or merged one is.
  static Creature* Put(int level, float x, float y) {
    return Board().SpawnCreature(Board().CreateCreature(level, engine::Vector3{x, y, 0}), false);
  }
  // Whether the part is drawn: it and every parent up to the HUD active.
  static bool Shown(engine::Handle<engine::GameObject> part) { return part && part->active_in_hierarchy(); }
  // The popups on screen closed, and those queued behind them (the new-level and offer popups) as they come.
  void CloseAllPopups() {
    // Closing one popup lets the next in the queue open, so a single CloseAll is not enough. Each
    // round closes and waits 1.5 seconds, up to eight rounds or 12 seconds; if popups still come
    // after that, it returns without failing and the caller's next check has to notice.
    for (int i = 0; i < 8; ++i) {
      PopupSystem::Instance()->CloseAll();
      game.Seconds(1.5);
      if (PopupSystem::Instance()->GetAmountActivePopups() == 0) return;
    }
  }
  void Shot(const char* name) {
    game.Seconds(0.6);
    gametest::KeepShot(game.Screenshot(), name);
  }
  // The sum of the "+N" texts floating under the score bar.
  static double ShownScoreGains() {
    double sum = 0;
    ScoreChangedInfoManager& manager = *Hud().scoreChangedInfo;
    engine::Transform& parent = manager.scoreInfoObjectParent->transform();
    // Idle texts stay among the parent's children, so only active ones count. Dropping the first
    // character turns +40 into 40. Gains from a thousand up are shown cut to whole thousands, 2500
    // as +2000, so the sum can fall short of the score there.
    for (std::size_t i = 0; i < parent.child_count(); ++i)
      if (auto* info = parent.child(i)->game_object()->get_component<ScoreValueChangedInfoObject>();
          info && info->IsActive())
        sum += std::stod(info->moneyValueText->get_text().substr(1));
    return sum;
  }
};

TEST_F(WorldHudClicks, AMergeFillsTheScoreBarAndFloatsItsGainWhileTheTapBoostTabWaitsOnTheLeft) {
  OpenAsPlayer<Raptors>();
  WorldHud& hud = Hud();
  ASSERT_TRUE(hud.scoreProgressBar);
  EXPECT_EQ(Controller().scoreProgressBar.get(), hud.scoreProgressBar.get()) << "the controller starts the HUD's bar";
  EXPECT_EQ(Controller().x2ClickIndicator.get(), hud.x2ClickIndicator.get());
  // The tab slides in once the map has closed.
  ASSERT_TRUE(game.RunUntil([&] { return hud.x2ClickIndicator->tabButton->IsShown(); }, 120));
  // Each tapped egg hatches, giving the two level 0 creatures asserted below. The new-level popups
  // are answered before the drag, as they would lie over the board.
  for (Egg* egg : Pool().GetAllEggs()) ASSERT_TRUE(TapEgg(*egg));
  AnswerNewLevels();
  std::vector<Creature*> pair = OfLevel(0);
  ASSERT_EQ(pair.size(), 2u);
  const double score = World().GetScoreInfo();
  ASSERT_TRUE(DragMerge(*pair[0], *pair[1]));
  EXPECT_GE(World().GetScoreInfo() - score, 5) << "the merge's 5, and the new level's bonus";
  // The bar is full at 10000: a score of 50 puts it at 0.005.
  EXPECT_FLOAT_EQ(hud.scoreProgressBar->GetProgress(), static_cast<float>(World().GetScoreInfo() / 10000));
  // Compared before anything lets game time pass, because a floating text goes idle by itself
  // within 1.2 seconds.
  EXPECT_EQ(ShownScoreGains(), World().GetScoreInfo() - score) << "the merge's gains float under the bar";
  AnswerNewLevels();
  Shot("event-world-hud-raptors.png");

  // BugsWorld: the same HUD without the "+" texts.
  ASSERT_TRUE(game.Click(game.Find(HudPath(Raptors, "CloseButton"))));
  ASSERT_TRUE(game.RunUntil([] { return !IsOpen() && !Map().IsBlocked() && !Map().IsClosed(); }, 300));
  OpenAsPlayer<Bugs>();
  // The handle is empty in Bugs, so ShownScoreGains, which dereferences it, works for the Raptors
  // HUD alone.
  EXPECT_FALSE(Hud(Bugs).scoreChangedInfo);
  ASSERT_TRUE(game.RunUntil([] { return Hud(Bugs).x2ClickIndicator->tabButton->IsShown(); }, 120));
  Shot("event-world-hud-bugs.png");
  EXPECT_FALSE(Hud(Raptors).infoButton) << "the raptors' start popup only invites";

  // BugsWorld's information: its start popup again, with Continue instead of Join.
  engine::GameObject* info = game.Find(HudPath(Bugs, "InfoButton"));
  ASSERT_NE(info, nullptr);
  // The topmost object at the button's centre must be the button itself; a cover fails here
  // instead of as a popup that never comes.
  ASSERT_EQ(game.HitAt(GameDriver::CentreOf(*info)), info);
  ASSERT_TRUE(game.Click(info));
  // The worlds share the popup's class, so the class alone does not name the Bugs popup; its
  // run-time type does.
  const PopupType BugsStart = EventSeasonPopups::TypeOf<EventStartEventPopup>(Bugs);
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventStartEventPopup>(BugsStart) != nullptr; }, 60));
  EventStartEventPopup& start = *game.Popup<EventStartEventPopup>(BugsStart);
  EXPECT_TRUE(start.continueButton->active_self());
  EXPECT_FALSE(start.joinButton->active_self());
  Shot("event-world-bugs-info.png");
}

TEST_F(WorldHudClicks, TheHudsButtonsOpenTheStoreTheCollectionTheTapBoostAndTheSeasonsEnd) {
  OpenAsPlayer<Raptors>();
  // A creature that earns, so the store is open to the world.
  Put(2, 1.5f, -2);
  // Counts the new creature into the rate, on which the store buttons depend: at a rate of 0 they
  // are not interactable.
  World().GetAmberPerSecond()->Calculate();
  AnswerNewLevels();
  CloseAllPopups();
  ASSERT_TRUE(game.RunUntil([] { return Hud().x2ClickIndicator->tabButton->IsShown(); }, 120));
  game.Seconds(0.6);
  // Each part is a path below Hud with a check for the popup its tap should open. Ambers and the
  // Store button inside it open the same popup, and the centre of Ambers has to hit the panel
  // itself.
  const struct {
    const char* part;
    std::function<bool(const GameDriver&)> opened;
  } cases[] = {
      {"Ambers/Store", [](const GameDriver& g) { return g.Popup<StoreDiamondPopup>() != nullptr; }},
      {"Ambers", [](const GameDriver& g) { return g.Popup<StoreDiamondPopup>() != nullptr; }},
      {"CollectionButton", [](const GameDriver& g) { return g.Popup<EventWikiPopup>() != nullptr; }},
      {"X2ClickTab", [](const GameDriver& g) { return g.Popup<X2ClickPopup>() != nullptr; }},
      {"Score/ScoreProgressBar", [](const GameDriver& g) { return g.Popup<ScoreInfoPopup>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    engine::GameObject* button = game.Find(HudPath(Raptors, c.part));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(game.HitAt(GameDriver::CentreOf(*button)), button) << "nothing covers it";
    ASSERT_TRUE(game.Click(button));
    EXPECT_TRUE(game.RunUntil([&] { return c.opened(game); }, 60));
    if (std::string(c.part) == "CollectionButton") Shot("event-world-collection.png");
    // The store opened from Ambers/Store must be gone before Ambers is tapped: it would cover the
    // panel, and the check for the same popup would already hold.
    CloseAllPopups();
  }
}

TEST_F(WorldHudClicks, TheFirstTopCreatureSwapsTheEggForTheRebuildButtonWhoseYesStartsTheWorldAgain) {
  OpenAsPlayer<Raptors>();
  for (int level = 0; level <= 6; ++level) World().TryAddCreatureToCollection(level);
  AnswerNewLevels();
  CloseAllPopups();
  // This reference is read again after the world has closed and reopened, so the test relies on
  // the controller keeping one HUD through a restart.
  WorldHud& hud = Hud();
  EXPECT_FALSE(Shown(hud.rebuildButton->game_object()->handle()));
  EXPECT_FALSE(Shown(hud.evolutionFinishedPanel));
  Creature* six = Put(6, -1.2f, -1.5f);
  Creature* other = Put(6, 1.2f, -1.5f);
  ASSERT_TRUE(DragMerge(*six, *other));
  ASSERT_EQ(OfLevel(7).size(), 1u);
  ASSERT_TRUE(World().IsEvolutionOnPlanetFinished());
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventEndEventPopup>() != nullptr; }, 60));
  CloseAllPopups();
  game.Seconds(1.5);
  EXPECT_TRUE(Shown(hud.rebuildButton->game_object()->handle()));
  EXPECT_TRUE(Shown(hud.evolutionFinishedPanel));
  EXPECT_FALSE(Shown(hud.ambersInfo->game_object()->handle())) << "the amber panels give way";
  EXPECT_EQ(game.Find(HudPath(Raptors, "PerSecond")), nullptr);
  EXPECT_FALSE(Shown(hud.buyEggButton->game_object()->handle())) << "no egg to buy";
  Shot("event-world-rebuild.png");

  ASSERT_TRUE(game.Click(game.Find(HudPath(Raptors, "RebuildButton"))));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventResetPlanetPopup>() != nullptr; }, 60));
  EventResetPlanetPopup* popup = game.Popup<EventResetPlanetPopup>();
  game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
  Shot("event-world-rebuild-popup.png");
  const int restarts = World().GetAmountOfRestartsEvent();
  ASSERT_TRUE(game.Click(game.InPopup<EventResetPlanetPopup>("Yes")));
  ASSERT_TRUE(game.RunUntil([] { return !IsOpen() && !Map().IsClosed(); }, 300)) << "back on the map";
  EXPECT_EQ(World().GetAmountOfRestartsEvent(), restarts + 1);
  EXPECT_FALSE(World().IsEvolutionOnPlanetFinished());
  // A restart gives the state of a fresh world: two eggs, an empty board and an unfinished
  // evolution, with the restart count one higher.
  EXPECT_EQ(World().GetEggs()->size(), 2u);
  EXPECT_TRUE(World().GetCreatures()->empty());

  // The world again: the egg to buy, the amber panels back.
  DismissInvitations();
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors));
  game.Seconds(1);
  EXPECT_TRUE(Shown(hud.buyEggButton->game_object()->handle()));
  EXPECT_TRUE(Shown(hud.ambersInfo->game_object()->handle()));
  EXPECT_FALSE(Shown(hud.rebuildButton->game_object()->handle()));
  EXPECT_FALSE(Shown(hud.evolutionFinishedPanel));
}

TEST_F(WorldHudClicks, AmberFlyingInLightsTheOpenWorldsAmberPanel) {
  OpenAsPlayer<Raptors>();
  engine::ui::Image& glow = *Hud().ambersInfo->glowBackGround;
  EXPECT_EQ(glow.color.a, 0);
  auto* flight = RewardObjectsAnimation::Create(&Controller().game_object()->transform());
  ASSERT_NE(flight, nullptr);
  flight->Init(RewardObjectsAnimation::TypeReward::Amber, static_cast<int>(Raptors));
  flight->MoveObjects();
  // The glow waits, rises, then fades. This stops 0.05 seconds after the rise, so alpha is still
  // near 1; the second wait ends 0.25 seconds after the fade, as the 0.05 already spent counts
  // towards it.
  game.Seconds(RewardObjectsAnimation::GlowDelay + RewardObjectsAnimation::GlowUpTime + 0.05f);
  EXPECT_GT(glow.color.a, 0.9f) << "up a second after the icons set off";
  game.Seconds(RewardObjectsAnimation::GlowDownTime + 0.2f);
  EXPECT_LT(glow.color.a, 0.05f) << "and out again";
}

TEST_F(WorldHudClicks, TheSideTabsAndTheHudsControlsLeaveEachOtherRoom) {
  // The order matters: the Bugs case leaves the Raptors world by its close button, so Raptors has
  // to be open by then.
  const struct {
    TypeGameEvent world;
    std::vector<std::string> parts;
    const char* shot;
  } cases[] = {
      {Raptors, {}, "event-world-side-tabs.png"},
      {Bugs, {"InfoButton"}, "event-world-side-tabs-bugs.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WorldRows::Of(c.world)->ControllerName);
    if (c.world == Raptors) {
      OpenAsPlayer<Raptors>();
    } else {
      ASSERT_TRUE(game.Click(game.Find(HudPath(Raptors, "CloseButton"))));
      ASSERT_TRUE(game.RunUntil([] { return !IsOpen() && !Map().IsBlocked() && !Map().IsClosed(); }, 300));
      OpenAsPlayer<Bugs>();
    }
    const TypeGameEvent world = c.world;
    ASSERT_TRUE(game.RunUntil([world] { return Hud(world).x2ClickIndicator->tabButton->IsShown(); }, 120));
    // Both offers' tabs out, as while both offers run.
    const std::string controller = WorldRows::Of(c.world)->ControllerName;
    std::vector<engine::GameObject*> controls;
    for (const char* name : {"FirstOfferTab", "SecondOfferTab"}) {
      engine::GameObject* tab = game.Find(controller + "/OfferTabs/" + name);
      ASSERT_NE(tab, nullptr) << name;
      TabButtonSpript& slide = *tab->get_component<TabButtonSpript>();
      // Puts the tab at its out position at once, without the slide, whether or not its offer
      // runs.
      slide.HardSetState(slide.showedXPosition, true);
      controls.push_back(tab);
    }
    game.Frames(1);
    std::vector<std::string> parts = {"CloseButton", "CollectionButton", "Ambers",        "PerSecond",
                                      "Score/ScoreProgressBar", "X2ClickTab", "EggButton/Egg", "EggButton/Price"};
    parts.insert(parts.end(), c.parts.begin(), c.parts.end());
    for (const std::string& part : parts) {
      controls.push_back(game.Find(HudPath(c.world, part)));
      ASSERT_NE(controls.back(), nullptr) << part;
    }
    const engine::Rect screen{0, 0, GameDriver::ScreenSize().x, GameDriver::ScreenSize().y};
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const engine::Rect a = GameDriver::ScreenRect(*controls[i]);
      SCOPED_TRACE(controls[i]->name());
      EXPECT_GE(a.x, screen.x);
      EXPECT_GE(a.y, screen.y);
      EXPECT_LE(a.x + a.width, screen.width);
      EXPECT_LE(a.y + a.height, screen.height);
      // Starting at i + 1 takes each pair once: 45 pairs for the ten controls of Raptors.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const engine::Rect b = GameDriver::ScreenRect(*controls[j]);
        // Two rectangles are apart when one ends before the other begins on either axis. Touching
        // is allowed: x 0 with width 100 and x 100 count as apart.
        const bool apart =
            a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << "overlaps " << controls[j]->name();
      }
    }
    Shot(c.shot);
  }
}

}  // namespace
