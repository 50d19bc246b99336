/*
 * Checks which main menu buttons a player sees, when they glow, and what their badges say. A test
 * writes progress or statistics straight into the player's data, calls Refresh, and then reads the
 * state of the buttons. The buttons are not asked before that, since a change in the data alone
 * does not reach them. Further tests follow clicks into the shops, time the pulse of a glowing
 * button, and try the badge widget without a game around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/planets/ImprovementsDB.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/HistorySaveData.h"
#include "economy/UpgradeShopPopup.h"
#include "kit/GuiEvents.h"
#include "kit/settings/SettingsPopup.h"
#include "kit/widgets/UINotification.h"
#include "platform/SavedGamesSelectPopup.h"
#include "screens/GuiController.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using P = PriorityNotification;

// The main scene on a fresh game, with the planet's progress set as a test needs it.
class MainMenuTest : public ::testing::Test {
 protected:
  // The controller and the buttons belong to the scene, so they can only be fetched after
  // StartGame. The fixture borrows the pointers and never deletes them.
  MainMenuTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    menu = gui->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>();
  }
  ~MainMenuTest() override { engine::Log::set_echo(true); }

  // Looked up at each call, so it follows the current planet. It needs a started game, as nothing
  // here is checked for null.
  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }

  // Opens creatures up to `count` on the current planet (the regions open with them), without their popups.
  void OpenCreatures(int count) {
    // Adds only what is missing: with one creature open, a count of 3 adds ids 1 and 2, and a
    // count of 1 adds nothing. It cannot take creatures away.
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id)
      progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  }
  // To be called after each change of the data: the controller updates the menu and the step lets
  // the scene act on it.
  void Refresh() {
    gui->Refresh(false);
    game.Step();
  }
  // Takes the named experiment out of the active list; a name that is not there changes nothing.
  // The accessor hands out a const object, hence the cast. A failed assertion leaves only this
  // helper, not the test that called it.
  static void LeaveExperiment(const char* name) {
    auto* actual = const_cast<VersionInfo*>(ExperimentsState::GetActualVersionInfo());
    ASSERT_NE(actual, nullptr);
    auto& names = actual->ActiveExperiments;
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
  }
  // A null button counts as not shown. Only the button's own switch is read, so an inactive parent
  // makes no difference.
  static bool Shown(MainMenuButton* button) { return button && button->game_object()->active_self(); }
  static P Badge(MainMenuButton* button) { return button->notification->Shown(); }
  static std::string BadgeText(MainMenuButton* button) { return button->notification->Text(); }

  GameDriver game;
  GuiController* gui = nullptr;
  BaseMainMenuButtons* menu = nullptr;
};

// One row of the table: the state put into the player's data, then whether each of the three
// buttons must be visible.
struct MenuCase {
  int creatures;
  int regionChanges;
  bool store, collection, upgrades;
};

TEST_F(MainMenuTest, TheButtonsShowAsThePlayerProgresses) {
  // The store needs three creatures and the collection six. The upgrades need seven and a changed
  // region as well, so {6, 1} and {7, 0} each leave out one half of that condition. The last row
  // leaves all three buttons shown for the glow checks after the loop.
  const MenuCase cases[] = {
      {2, 0, false, false, false}, {3, 0, true, false, false}, {5, 0, true, false, false}, {6, 0, true, true, false},
      {6, 1, true, true, false},   {7, 0, true, true, false},  {7, 1, true, true, true},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE("creatures " + std::to_string(c.creatures) + ", region changes " + std::to_string(c.regionChanges));
    // Back to the first creature: the regions shrink with the list.
    auto& regions = Planet().PlanetProgressData->GetData().OpenedRegions;
    // OpenCreatures only adds, so the data is cut back first. Each row then stands by itself,
    // whatever the order of the table.
    regions.resize(1);
    regions[0]->OpenedCreatures.resize(1);
    OpenCreatures(c.creatures);
    PlayerData::DataStatistic->SetCountChangeRegions(c.regionChanges);
    Refresh();
    EXPECT_EQ(Shown(menu->GetCreatureStoreButton()), c.store);
    EXPECT_EQ(Shown(menu->GetCollectionsButton()), c.collection);
    EXPECT_EQ(Shown(menu->GetUpgradesStoreButton()), c.upgrades);
    EXPECT_TRUE(Shown(menu->GetQuickBuyButton())) << "quick buy from the start";
  }
  // Never opened, each one glows.
  EXPECT_TRUE(menu->GetCreatureStoreButton()->IsImportant());
  EXPECT_TRUE(menu->GetCollectionsButton()->IsImportant());
  EXPECT_TRUE(menu->GetUpgradesStoreButton()->IsImportant());
}

TEST_F(MainMenuTest, WithoutTheExperimentTheSpaceButtonComesInRegionTwoWithThreeRegions) {
  // Must come before the first Refresh: with the experiment active the button would already show
  // in region 1.
  LeaveExperiment(Experiment::SpaceAndDiamond);
  MainMenuButton* space = menu->GetSpaceMapButton();
  OpenCreatures(13);  // three regions
  // Region ids count from zero, so with three regions open the valid ones are 0, 1 and 2.
  Planet().SetIdCurrentRegion(1);
  Refresh();
  EXPECT_FALSE(Shown(space)) << "region 1 reveals nothing";
  Planet().SetIdCurrentRegion(2);
  Refresh();
  EXPECT_TRUE(Shown(space));
  EXPECT_TRUE(space->IsImportant()) << "a map never opened glows";
  // Once seen it stays, in every region.
  Planet().SetIdCurrentRegion(0);
  // The refresh in region 2 revealed the button; this one shows that going back to region 0 does
  // not hide it again.
  Refresh();
  EXPECT_TRUE(Shown(space));
}

TEST_F(MainMenuTest, WithTheExperimentTheSpaceButtonIsLockedUntilRegionTwo) {
  // Makes sure a fresh game really takes part in the experiment, or the checks below would test
  // the other behaviour.
  ASSERT_TRUE(ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond));
  MainMenuButton* space = menu->GetSpaceMapButton();
  OpenCreatures(13);
  Planet().SetIdCurrentRegion(1);
  Refresh();
  EXPECT_TRUE(Shown(space)) << "seen from region 1 on";
  EXPECT_TRUE(space->lockImage->active_self());
  // While the lock is shown there is no badge; once region 2 takes the lock away, the badge
  // becomes High.
  EXPECT_EQ(Badge(space), P::Off);
  Planet().SetIdCurrentRegion(2);
  Refresh();
  EXPECT_FALSE(space->lockImage->active_self()) << "region 2 with three regions unlocks the map";
  EXPECT_EQ(Badge(space), P::High);
}

TEST_F(MainMenuTest, AClickOnTheStoreButtonStopsItsGlowOnceTheShopCounts) {
  int opened = 0;
  // The shop's own count, without its window over the menu.
  GuiEvents::CreatureStoreTappedEvent.clear();
  GuiEvents::CreatureStoreTappedEvent.add([&] {
    ++opened;
    PlayerData::DataStatistic->SetCountOpenedCatsShop(1);
  });
  OpenCreatures(3);
  Refresh();
  MainMenuButton* store = menu->GetCreatureStoreButton();
  ASSERT_TRUE(store->IsImportant());
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/CreatureStore")));
  EXPECT_EQ(opened, 1);
  // The glow depends on the visit count, which the menu reads again in this refresh.
  Refresh();
  EXPECT_FALSE(store->IsImportant());
  // Three creatures opened: the store sells two, neither seen there yet.
  EXPECT_EQ(Badge(store), P::Low);
  EXPECT_EQ(BadgeText(store), "2");
}

TEST_F(MainMenuTest, AClickOnTheUpgradesButtonOpensTheShopAndCountsIt) {
  // Seven creatures and one region change are the least that shows the upgrades button, and a
  // hidden button could not be clicked.
  OpenCreatures(7);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  Refresh();
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
  EXPECT_NE(game.Popup<UpgradeShopPopup>(), nullptr);
  EXPECT_EQ(PlayerData::DataStatistic->CountOpenedUpgradeShop(), 1);
  // The test calls no Refresh after the click, so the glow can only have gone out through the
  // opening itself.
  EXPECT_FALSE(menu->GetUpgradesStoreButton()->IsImportant()) << "the opening refreshed the badges";
}

TEST_F(MainMenuTest, PlayersGetNoDeveloperControlsAndTheSettingsStillOpenTheSavedGames) {
  // This fixture loads no setting that asks for developer controls, so neither object may exist.
  EXPECT_EQ(game.Find("DeveloperControls"), nullptr);
  EXPECT_EQ(game.Find("Dev"), nullptr);
  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  // Waits until the popup has finished opening, so that the click on a button inside it does not
  // come too early.
  ASSERT_TRUE(game.RunUntil([this] {
    auto* settings = game.Popup<SettingsPopup>();
    return settings && settings->IsAvailableForBackPressing();
  }));
  ASSERT_TRUE(game.Click(game.InPopup<SettingsPopup>("Saves")));
  EXPECT_TRUE(game.RunUntil([this] { return game.Popup<platform::SavedGamesSelectPopup>() != nullptr; }, 120));
}

TEST_F(MainMenuTest, TheImportantLookPulsesEveryOneAndAHalfSeconds) {
  OpenCreatures(3);
  Refresh();
  MainMenuButton* store = menu->GetCreatureStoreButton();
  ASSERT_TRUE(store->IsImportant());
  ASSERT_TRUE(store->glowObject->active_self());
  // A fresh cycle from here.
  store->SetButtonAsImportantButton(false);
  // Switching the look off and on starts the pulse from its beginning, so the times below count
  // from here: up at 0.6 s, still up at 0.85 s, down at 1.5 s, up again at 2.1 s.
  store->SetButtonAsImportantButton(true);
  engine::Transform& t = *store->transform();
  // The button need not rest at scale 1, so the expected sizes are taken relative to its own
  // default.
  const float rest = store->defaultScale.x;
  game.Seconds(MainMenuButton::PulseGrowTime);
  EXPECT_NEAR(t.local_scale().x, rest * 1.1f, 0.01f) << "0.6 s up";
  game.Seconds(0.25);
  EXPECT_NEAR(t.local_scale().x, rest * 1.1f, 0.01f) << "held";
  game.Seconds(0.65);
  EXPECT_NEAR(t.local_scale().x, rest, 0.02f) << "down again at 1.5 s";
  game.Seconds(0.6);
  EXPECT_NEAR(t.local_scale().x, rest * 1.1f, 0.01f) << "and the next cycle";
  // Switched off at the top of a pulse, where the scale is farthest from rest. It must return
  // fully and not stay enlarged.
  store->SetButtonAsImportantButton(false);
  game.Seconds(0.3);
  EXPECT_FLOAT_EQ(t.local_scale().x, rest);
  EXPECT_FALSE(store->glowObject->active_self());
}

// The upgrades badge over planet 0's allowed improvements.
class UpgradesBadgeTest : public MainMenuTest {
 protected:
  // The base fixture has already started the game. Seven creatures and a region change bring the
  // button out, and one counted visit to the shop keeps it from glowing as never opened.
  UpgradesBadgeTest() {
    OpenCreatures(7);
    PlayerData::DataStatistic->SetCountChangeRegions(1);
    PlayerData::DataStatistic->SetCountOpenedUpgradeShop(1);
    const PlanetData& record = PlanetsDB::Current().GetPlanetByID(Planet().GetIdPlanet());
    allowed = record.AllowedUpgrades;
    // Nothing is affordable to begin with.
    for (TypeImprovement type : allowed) Improvement(type).GetData().IsAccessible = false;
    // Money for any level's price, in coins or diamonds.
    PlayerData::DataResources->AddMoney(1e30, TypeMoney::Coin, false);
    // With money for any price, the badge depends only on the access, merge and shown flags that
    // the tests set.
    PlayerData::DataResources->AddMoney(1e9, TypeMoney::Diamond, false);
  }
  // Hands out the live data, so a change through the reference takes effect at the next Refresh.
  // The type must have data on this planet, which is why the tests pass only allowed ones.
  ImprovementDataItemWrapper& Improvement(TypeImprovement type) {
    return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
  }
  // Accessible with enough merges, shown in the shop already.
  void MakeAffordable(TypeImprovement type) {
    ImprovementData& data = Improvement(type).GetData();
    data.IsAccessible = true;
    // Three merges are enough and two are not, as the test of the unseen upgrade shows.
    data.mergesBeforeActivating = 3;
    // Marked as already shown in the shop, so the upgrade adds to the number and does not bring up
    // the red dot.
    data.IsShowed = true;
  }
  MainMenuButton* Button() { return menu->GetUpgradesStoreButton(); }

  std::vector<TypeImprovement> allowed;
};

TEST_F(UpgradesBadgeTest, TwoSeenLastTimeGiveNoBadgeAndAThirdGivesLowThree) {
  ASSERT_GE(allowed.size(), 3u);
  MakeAffordable(allowed[0]);
  MakeAffordable(allowed[1]);
  // Two affordable upgrades against two seen at the last visit give no badge. A third makes 3
  // against 2, and the badge then shows the whole count, not the one that is new.
  UpgradeShopPopup::HasSeenNotifications = 2;
  Refresh();
  EXPECT_EQ(Badge(Button()), P::Off);
  MakeAffordable(allowed[2]);
  Refresh();
  EXPECT_EQ(Badge(Button()), P::Low);
  EXPECT_EQ(BadgeText(Button()), "3");
}

TEST_F(UpgradesBadgeTest, AnUnseenUpgradeGivesTheRedDot) {
  ASSERT_GE(allowed.size(), 1u);
  MakeAffordable(allowed[0]);
  // Takes back the mark that MakeAffordable set; a single unseen upgrade is enough for High.
  Improvement(allowed[0]).GetData().IsShowed = false;
  Refresh();
  EXPECT_EQ(Badge(Button()), P::High);
  // Too few merges: not counted at all.
  Improvement(allowed[0]).GetData().mergesBeforeActivating = 2;
  Refresh();
  EXPECT_EQ(Badge(Button()), P::Off);
}

// There is no fixture here, so the test clears the world itself, both before and after, to keep
// its objects apart from those of other tests.
TEST(UINotificationTest, LowNeverHidesHighAndGlowIsRefused) {
  engine::World::instance().reset();
  auto* object = engine::GameObject::create("Badge");
  auto* badge = object->add_component<UINotification>();
  badge->lowPriorityNotification = engine::GameObject::create("Low")->handle();
  badge->hightPriorityNotification = engine::GameObject::create("High")->handle();
  badge->SetPriority(P::High);
  // A lower priority does not replace a higher one. The badge has to go through Off before Low can
  // show.
  badge->SetPriority(P::Low);
  EXPECT_EQ(badge->Shown(), P::High);
  EXPECT_FALSE(badge->lowPriorityNotification->active_self());
  badge->SetPriority(P::Off);
  badge->SetPriority(P::Low);
  EXPECT_EQ(badge->Shown(), P::Low);
  try {
    // SetPriority must throw here, so the line after it is reached only when Glow was wrongly
    // accepted.
    badge->SetPriority(P::Glow);
    ADD_FAILURE() << "Glow is a button's look";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("priority"), std::string::npos);
  }
  // The refused call must leave the earlier state as it was.
  EXPECT_EQ(badge->Shown(), P::Low);
  engine::World::instance().reset();
}

}  // namespace
