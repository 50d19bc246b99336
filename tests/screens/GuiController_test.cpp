/*
 * Runs the main scene in a GameDriver and checks what the GUI controller does around the board:
 * region changes, popups, the space map and the interstitials. A test changes the player's data,
 * raises a progress event or clicks as the player would, lets frames pass, and then reads the
 * events and the state left behind. Ads are watched in two ways: a counting network behind the
 * plugin records real shows, while the test of the paced rules replaces the GUI's services and
 * counts the event that asks for an ad. The game has to be started before the network is set and
 * the controller is fetched. Popups are waited for before they are clicked, because they fade in
 * and out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardScreenEvents.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "kit/GuiEvents.h"
#include "kit/GuiServices.h"
#include "kit/popups/QuitPopup.h"
#include "screens/GuiController.h"
#include "screens/popups/NewAgePopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/popups/NewLevelPopup.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "services/AdsBehaviour.h"
#include "services/QorvexaPlugin.h"
#include "services/ads/IAdNetwork.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using ::testing::ElementsAre;

// An ad network that shows every ad at once and counts them.
class CountingAds : public IAdNetwork {
 public:
  // Both readiness answers are constantly true, so when a test sees no ad the reason lies in the
  // game's rules and not in the network.
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedReady() const override { return true; }
  bool ShowInterstitial(std::function<void()> onClosed) override {
    // The count goes up before the callback, so whatever the callback runs already finds the ad
    // counted. All of it happens inside the call, with no frame in between.
    ++interstitials;
    if (onClosed) onClosed();
    return true;
  }
  bool ShowRewarded(std::function<void()> onRewarded, std::function<void()> onClosed) override {
    // The reward comes before the closing, and a rewarded ad leaves the interstitial count alone.
    if (onRewarded) onRewarded();
    if (onClosed) onClosed();
    return true;
  }
  int interstitials = 0;
};

// The main scene as the player has it, on a fresh game: planet 0 with its first region.
class GuiControllerTest : public ::testing::Test {
 protected:
  GuiControllerTest() {
    engine::Log::set_echo(false);
    // A fatal assertion cannot be used in a constructor, so a failed start is recorded here and
    // the constructor goes on.
    EXPECT_TRUE(game.StartGame());
    // The plugin is pointed at the fixture's own network. Each test has a new fixture, so its
    // count starts from zero.
    QorvexaPlugin::SetNetwork(&ads);
    gui = GuiController::Instance();
  }
  ~GuiControllerTest() override { engine::Log::set_echo(true); }

  // Looked up at each call and not kept, so a test reads the planet that is current at that
  // moment.
  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  IPopupController& Popups() { return *PopupSystem::Instance(); }

  // The first creature of region 1 opens the region and its button.
  void OpenSecondRegion() {
    Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
    // The progress was changed directly, so the row is told to rebuild and a frame runs before a
    // test looks for the button.
    gui->GetMainGameWindow()->RefreshRegionButtons();
    game.Step();
  }

  // Gives null at once if no such popup is open. Otherwise it waits until the popup accepts the
  // back key, for 120 frames at most, and returns it even if that wait runs out.
  template <class P>
  P* WaitOpen() {
    P* popup = game.Popup<P>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }

  // A popup closed as the player closes it: a click on its button, then its fade.
  template <class P>
  void ClickClose(const char* button) {
    // These assertions leave this helper only, not the test that called it.
    ASSERT_NE(WaitOpen<P>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<P>(button))) << button;
    // The second covers the fade. The popup must be gone afterwards, because the tests open the
    // next one on the strength of that.
    game.Seconds(1);
    ASSERT_EQ(game.Popup<P>(), nullptr);
  }

  GameDriver game;
  CountingAds ads;
  GuiController* gui = nullptr;
};

TEST_F(GuiControllerTest, ARegionButtonClickSwitchesTheRegionAndTheEventsComeStartThenEnd) {
  EXPECT_EQ(game.Find("MainCanvas/RegionButtons"), nullptr) << "one opened region: no row";
  OpenSecondRegion();
  ASSERT_NE(game.Find("RegionButtons/Region1"), nullptr);
  EXPECT_EQ(game.Find("RegionButtons/Region2"), nullptr) << "two regions, two buttons";
  std::vector<std::string> events;
  gui->StartChangeRegionEvent.add([&](int id) { events.push_back("start " + std::to_string(id)); });
  // The handler reads the current region when the event arrives, so "end 1" proves that the new
  // region was already set by then.
  gui->EndChangeRegionEvent.add([&] { events.push_back("end " + std::to_string(Planet().GetIdCurrentRegion())); });

  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region1")));
  // The change takes about 0.5 s, the lay-out 0.1 s and the buttons another 0.1 s, which leaves
  // 0.1 s to spare.
  game.Seconds(0.8);  // the background's change, the lay-out and the buttons back
  EXPECT_EQ(Planet().GetIdCurrentRegion(), 1);
  EXPECT_THAT(events, ElementsAre("start 1", "end 1"));
  EXPECT_EQ(PlayerData::DataStatistic->CountChangeRegions(), 1);

  // The button of the region shown does nothing.
  events.clear();
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region1")));
  game.Frames(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PlayerData::DataStatistic->CountChangeRegions(), 1);
}

TEST_F(GuiControllerTest, AChangeToTheRegionShownEndsBeforeItStarts) {
  std::vector<std::string> events;
  gui->StartChangeRegionEvent.add([&](int) { events.push_back("start"); });
  gui->EndChangeRegionEvent.add([&] { events.push_back("end"); });
  // Called directly, because a click on the button of the shown region does nothing. There is
  // nothing to animate, so the end is raised inside the call, before the start. A listener must
  // therefore not count on having heard a start first.
  gui->StartChangeRegion(Planet().GetIdCurrentRegion());
  EXPECT_THAT(events, ElementsAre("end", "start"));
}

TEST_F(GuiControllerTest, WithAPopupOpenTheTopBarIsBlockedAndTheBackKeyClosesItWithoutAsking) {
  engine::GameObject* block = gui->blockPanelOfTopbarCanvas.get();
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(block->active_self());
  Popups().OpenPopup<NewLevelPopup>()->SetValues(2);
  ASSERT_NE(WaitOpen<NewLevelPopup>(), nullptr);
  EXPECT_TRUE(block->active_self()) << "the top bar's panel blocks under a popup";
  EXPECT_FALSE(gui->blockPanelOfMainCanvas->active_self()) << "popups never block the board's canvas";

  // The same key is pressed twice in this test: first with a popup open, which it closes, then
  // with none, where it brings the question about quitting.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NewLevelPopup>(), nullptr);
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr) << "the back key closed the popup and asked nothing";
  EXPECT_FALSE(block->active_self());

  game.PressKey(engine::KeyCode::Escape);
  EXPECT_NE(game.Popup<QuitPopup>(), nullptr) << "with no popup open it asks";
}

TEST_F(GuiControllerTest, EveryNewCreatureButTheFirstOpensItsPopup) {
  // The event is raised by hand, without touching the progress, so only the controller's handler
  // is tested. No frame passes before the check: a popup would already count as active.
  Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(0);
  EXPECT_EQ(Popups().GetAmountActivePopups(), 0);
  // This one goes through the progress data instead, which covers the way from a creature's
  // appearance to the popup.
  Planet().PlanetProgressData->CreatureIsAppeared(1);
  auto* popup = game.Popup<NewCreatureIsOpenedPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetIdCat(), 1);
  ClickClose<NewCreatureIsOpenedPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 0) << "creature 1 arms no interstitial";
}

// Creature 3 of planet 0: the closing of its own popup is skipped; the ad comes once the next popup has come
// and gone and none is left open.
TEST_F(GuiControllerTest, Creature3OnPlanet0ShowsTheForcedInterstitialAfterTheNextPopupSequence) {
  // Creature 3 arms the ad. The count then stays 0 when this popup closes, stays 0 while the next
  // one is open, becomes 1 when that one closes, and remains 1 after a third, since the showing
  // disarms it.
  Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(3);
  ClickClose<NewCreatureIsOpenedPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 0) << "not when its own popup closes";
  Popups().OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Frames(2);
  EXPECT_EQ(ads.interstitials, 0) << "not while a popup is open";
  ClickClose<NewLevelPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_FALSE(PlayerData::DataVideoAds->SeenInterstitialNormaly()) << "only creature 5 sets the flag";
  Popups().OpenPopup<NewLevelPopup>()->SetValues(3);
  ClickClose<NewLevelPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 1) << "once";
}

TEST_F(GuiControllerTest, Creature5OnPlanet0AlsoMarksInterstitialsAsRegularAndNoAdsShowsNone) {
  // Ads are removed before the creature appears, so the whole sequence runs under that rule.
  PlayerData::DataResources->SetNoAds(true);
  Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(5);
  ClickClose<NewCreatureIsOpenedPopup>("Ok");
  Popups().OpenPopup<NewLevelPopup>()->SetValues(2);
  ClickClose<NewLevelPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 0) << "the removal of ads was bought";
  // The flag is set although no ad was shown: it depends on creature 5 appearing, not on an
  // interstitial having been seen.
  EXPECT_TRUE(PlayerData::DataVideoAds->SeenInterstitialNormaly());
}

TEST_F(GuiControllerTest, OnAnotherPlanetNoInterstitialIsArmed) {
  // The planet id is what counts, not its place: make the current planet answer id 1.
  Planet().GetData().IdPlanet = 1;
  // Creature 3 arms an ad on planet 0, so with the same creature and the same popups the planet's
  // id is the only difference.
  Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(3);
  ClickClose<NewCreatureIsOpenedPopup>("Ok");
  Popups().OpenPopup<NewLevelPopup>()->SetValues(2);
  ClickClose<NewLevelPopup>("Ok");
  EXPECT_EQ(ads.interstitials, 0);
}

TEST_F(GuiControllerTest, TheGoodsPopupReplaysTheArrivalAndNeverMakesMoney) {
  struct Case {
    double balance, goods, after;
    int arrivals;
  };
  // The goods count as already paid in. A balance of 150 can hold the 100, so their arrival is
  // announced once and the balance stays 150; a balance of 50 cannot, so nothing is announced and
  // nothing is added.
  for (const Case& c : {Case{150, 100, 150, 1}, Case{50, 100, 50, 0}}) {
    SCOPED_TRACE(c.balance);
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    // Emptying the purse first makes the balance exact, whatever a fresh game or the previous case
    // left in it. It is filled before the listener is added, so this money is not counted as an
    // arrival.
    money.HardRemoveMoney(money.Coins(), TypeMoney::Coin, false);
    money.AddMoney(c.balance, TypeMoney::Coin, false);
    int arrivals = 0;
    money.AddMoneyEvent.add([&](double, TypeMoney) { ++arrivals; });
    bool called = false;
    gui->OpenTakeDiamondGoods(
        c.goods, TypeMoney::Coin, "coinsReward", [&] { called = true; }, true);
    EXPECT_TRUE(gui->GetTopPanel()->IsMain()) << "the counters show over the popup";
    ClickClose<TakeDiamondGoodsPopup>("Yes");
    EXPECT_DOUBLE_EQ(money.Coins(), c.after);
    EXPECT_EQ(arrivals, c.arrivals);
    EXPECT_TRUE(called);
    EXPECT_FALSE(gui->GetTopPanel()->IsMain()) << "back below the popups once none is open";
    // The listener refers to this pass's local counter, so it has to go before the next pass
    // begins.
    money.AddMoneyEvent.clear();
  }
}

// The paced spots: the region change from the fourth on, never to a glowing button; the upgrades shop from its
// second opening; neither during a tutorial, with the removal of ads, or before the pacing allows one.
TEST_F(GuiControllerTest, PacedInterstitialRules) {
  bool loaded = true, pacing = true;
  int shown = 0;
  // Both answers read the local variables by reference, so changing `loaded` or `pacing` later
  // takes effect at once.
  GuiServices::Set({.IsInterstitialLoaded = [&] { return loaded; }, .CanShowInterstitial = [&] { return pacing; }});
  // A hard interstitial weighs 100, so it can never pass for a paced one: the checks below expect
  // a difference of 0 or 1.
  GuiEvents::InterstitialDueEvent.add([&](bool hard) { shown += hard ? 100 : 1; });
  OpenSecondRegion();
  MainGameWindow& window = *gui->GetMainGameWindow();
  // Back and forth between regions 0 and 1; the count before each change decides.
  const int expected[] = {0, 0, 0, 1, 1};
  // The counts before the five changes are 0, 1, 2, 3 and 4, so the ad is first due at the change
  // that finds 3. Even changes go to region 1 and odd ones to region 0, which leaves region 1 on
  // screen at the end.
  for (int change = 0; change < 5; ++change) {
    const int before = shown;
    window.TryChangeRegion(change % 2 == 0 ? 1 : 0);
    game.Seconds(1);
    EXPECT_EQ(shown - before, expected[change]) << "change " << change;
  }
  struct Block {
    const char* what;
    std::function<void(bool)> set;
  };
  RegionButton& button1 = *window.GetRegionButtonsController()->GetRegionButtons()[1];
  // Each entry puts one obstacle up and takes it down again. The last two are inverted, because
  // there the obstacle is a missing permission or a missing ad.
  const Block blocks[] = {
      {"glowing button", [&](bool on) { button1.SetGlow(on); }},
      {"tutorial", [&](bool on) { TutorialState::SetTutorialActiveQuery([on] { return on; }); }},
      {"no ads", [&](bool on) { PlayerData::DataResources->SetNoAds(on); }},
      {"pacing", [&](bool on) { pacing = !on; }},
      {"nothing loaded", [&](bool on) { loaded = !on; }},
  };
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.what);
    // The way back to region 0 runs without an obstacle and may itself bring an ad, so `before` is
    // read only after it. The count is past the fourth change by now, and the obstacle alone can
    // hold the ad back.
    if (Planet().GetIdCurrentRegion() == 1) {
      window.TryChangeRegion(0);
      game.Seconds(1);
    }
    block.set(true);
    const int before = shown;
    window.TryChangeRegion(1);
    game.Seconds(1);
    EXPECT_EQ(shown, before);
    // Taken down again so that the next obstacle is tested on its own.
    block.set(false);
  }

  shown = 0;
  gui->OpenUpgradesStorePopup();
  EXPECT_EQ(shown, 0) << "never at the first opening";
  EXPECT_TRUE(gui->GetTopPanel()->IsMain());
  // The second opening is counted although the first popup was not closed in between.
  gui->OpenUpgradesStorePopup();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(PlayerData::DataStatistic->CountOpenedUpgradeShop(), 2);
}

// A player who sees interstitials regularly taps the region buttons once the pacing is ready: the third change
// shows none, the fourth the ads plugin's own, and the fifth right after none.
TEST_F(GuiControllerTest, APacedRegionChangeByATapShowsThePluginsInterstitialOnce) {
  OpenSecondRegion();
  // A region never shown brings its new age popup on arrival, which would get in the way of the
  // next taps.
  Planet().PlanetProgressData->SetRegionStatusAsShowed(1);
  PlayerData::DataVideoAds->SetSeenInterstitialNormaly(true);
  // With 2 changes already made, the taps below are the third, fourth and fifth. The third comes
  // too early, the fourth shows the ad, and the fifth would qualify by its number but finds the
  // pacing restarted. The expected values are running totals: 0, 1, 1.
  PlayerData::DataStatistic->SetCountChangeRegions(2);
  // Here the real pacing is used, so game time has to pass: up to 200 seconds at 60 frames each.
  ASSERT_TRUE(game.RunUntil([] { return AdsBehaviour::CanShowInterstitial(); }, 200 * 60));
  const int expected[] = {0, 1, 1};
  for (int change = 0; change < 3; ++change) {
    const int region = change % 2 == 0 ? 1 : 0;
    ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region" + std::to_string(region))));
    game.Seconds(0.8);
    ASSERT_EQ(Planet().GetIdCurrentRegion(), region);
    EXPECT_EQ(ads.interstitials, expected[change]) << "change " << change;
  }
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial()) << "the pacing starts again";
}

TEST_F(GuiControllerTest, TheSpaceMapOpensOverTheBoardAndItsBackButtonCloses) {
  int opened = 0, closed = 0;
  gui->OnOpenSpaceScreenEvent.add([&] { ++opened; });
  gui->OnCloseSpaceScreenEvent.add([&] { ++closed; });
  ASSERT_TRUE(gui->IsSpaceMapClosed());
  gui->OpenSpaceScreen(true);
  game.Seconds(1.5);  // the zoom out of the planet
  EXPECT_FALSE(gui->IsSpaceMapClosed());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(PlayerData::DataProgress->HasSeenSpaceMap());
  EXPECT_EQ(PlayerData::DataStatistic->GetData().SpaceMapOpenedTimes, 1);
  EXPECT_NE(game.Find("Planets/Planet0"), nullptr);
  ASSERT_TRUE(game.Click(game.Find("SpaceMap/Map/Back")));
  // The map counts as closed only when the zoom has ended, so the test waits for the state and not
  // for a fixed time.
  EXPECT_TRUE(game.RunUntil([&] { return gui->IsSpaceMapClosed(); }, 300)) << "the zoom into the planet";
  EXPECT_EQ(closed, 1);
  // The planet's handlers came back: a new creature still opens its popup.
  Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(2);
  EXPECT_NE(game.Popup<NewCreatureIsOpenedPopup>(), nullptr);
}

// The board follows each screen change first: its own event comes just before the GUI's, whose listeners then see
// the board laid out.
TEST_F(GuiControllerTest, TheBoardHearsEachScreenChangeJustBeforeTheScreens) {
  OpenSecondRegion();
  std::vector<std::string> events;
  // These events are static and outlive the test, while the handlers refer to its local list.
  // Adding them under `this` lets the end of the test remove just these.
  BoardScreenEvents::StartChangeRegionEvent.add(this,
                                                [&](int id) { events.push_back("board start " + std::to_string(id)); });
  BoardScreenEvents::EndChangeRegionEvent.add(this, [&] { events.push_back("board end"); });
  BoardScreenEvents::OpenSpaceScreenEvent.add(this, [&] { events.push_back("board open"); });
  BoardScreenEvents::CloseSpaceScreenEvent.add(this, [&] { events.push_back("board close"); });
  gui->StartChangeRegionEvent.add([&](int id) { events.push_back("start " + std::to_string(id)); });
  gui->EndChangeRegionEvent.add([&] { events.push_back("end"); });
  gui->OnOpenSpaceScreenEvent.add([&] { events.push_back("open"); });
  gui->OnCloseSpaceScreenEvent.add([&] { events.push_back("close"); });

  gui->OpenSpaceScreen(true);
  game.Seconds(1.5);
  ASSERT_TRUE(game.Click(game.Find("SpaceMap/Map/Back")));
  EXPECT_TRUE(game.RunUntil([&] { return gui->IsSpaceMapClosed(); }, 300));
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region1")));
  game.Seconds(0.8);
  // The three actions are opening the map, closing it and changing the region. In each pair the
  // board's entry comes directly before the GUI's.
  EXPECT_THAT(events, ElementsAre("board open", "open", "board close", "close", "board start 1", "start 1", "board end",
                                  "end"));
  for (auto* event : {&BoardScreenEvents::EndChangeRegionEvent, &BoardScreenEvents::OpenSpaceScreenEvent,
                      &BoardScreenEvents::CloseSpaceScreenEvent})
    event->remove_all_of(this);
  // Removed apart from the others because its handlers take the region's id: the event has another
  // type and cannot stand in the same list.
  BoardScreenEvents::StartChangeRegionEvent.remove_all_of(this);
}

TEST_F(GuiControllerTest, TheNewAgePopupMarksItsRegionShownAndNamesIt) {
  OpenSecondRegion();
  EXPECT_FALSE(Planet().PlanetProgressData->IsRegionShowed(1));
  auto* popup = Popups().OpenPopup<NewAgePopup>();
  popup->SetAgeInfo(1);
  // Checked before the popup is closed: SetAgeInfo marks the region itself and does not wait for
  // the player's click.
  EXPECT_TRUE(Planet().PlanetProgressData->IsRegionShowed(1));
  EXPECT_EQ(popup->nameOfAge->get_text(), "Jungle");
  EXPECT_TRUE(popup->bakgroundImage->sprite.has_value()) << "the region's own picture";
  ClickClose<NewAgePopup>("Ok");
}

}  // namespace
