// The first timed offer as a player meets it: region changes, the popup, its tab, a purchase or the time running out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "economy/OfferPurchasesController.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "economy/offers/FirstOfferPurchaseTab.h"
#include "economy/store/SaleInappsContainer.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "engine/sdl/SdlImageCodec.h"
#include "platform/LocalPurchaseDialog.h"
#include "screens/GuiController.h"
#include "services/QorvexaPlugin.h"
#include "services/ads/IAdNetwork.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Drives a started game by taps and reads the offer in three places: the timers held by
// TimeController, the tab in the main window, and the save stored under "Data". StoreSave has to
// run before Start, because the game takes that save up as it starts. Start then brings session,
// regions and creatures to the point where a change into region 0 hands the offer out. Time passes
// through game.Seconds, and whole days by setting the synchronised clock forward. How an offer
// ended shows in its timer (done or gone), in the hidden tab, and in whether a sale timer exists.
std::shared_ptr<TimerObject> Timer(TypeTimer type) { return TimeController::Instance().GetTimer(type); }
std::shared_ptr<TimerObject> OfferTimer() { return Timer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds); }
std::shared_ptr<TimerObject> SaleTimer() { return Timer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore); }
double Now() { return TimeController::Instance().GetCurrentTime(); }
std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }
// Counts in a stored save, because GetTimer hands back one pointer and could not show a doubled
// timer. Null entries in the list are skipped.
int CountTimers(const SaveData& save, TypeTimer type) {
  int n = 0;
  for (const auto& t : save.TimersData.Timers)
    if (t && t->TypeTimer == type) ++n;
  return n;
}

// A player who saved before (with an offer timer of that end, when given), so purchases can be made.
void StoreSave(std::optional<double> offerEnd = {}, bool fixOfferTimer = false) {
  SaveData save;
  save.SaveCount = 7;
  save.LastSaveSynchronized = 1'000'000;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  save.StatisticData.fixOfferTimer = fixOfferTimer;
  if (offerEnd) {
    auto timer = std::make_shared<TimerObject>();
    timer->TypeTimer = TypeTimer::OfferPurchaseNoAdsAnd60Diamonds;
    // The start lies one day, 86400 seconds, before the end. With an end of 2000 it is -84400, so
    // the offer has already run out when the game takes the save up.
    timer->TimeStart = *offerEnd - 86400;
    timer->TimeEnd = *offerEnd;
    save.TimersData.Timers.push_back(timer);
  }
  // ASSERT_TRUE leaves only this helper: after a failed store the test is marked failed, but its
  // body goes on to Start.
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
}

// Interstitials of the region changes end at once, so nothing covers the board.
class InstantAds : public IAdNetwork {
 public:
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedReady() const override { return true; }
  // The callback runs before the return, so whatever waits for the ad's end goes on within the
  // same call. It may be empty, and calling an empty std::function throws.
  bool ShowInterstitial(std::function<void()> onClosed) override {
    if (onClosed) onClosed();
    return true;
  }
  // The reward is reported before the close, both within the call.
  bool ShowRewarded(std::function<void()> onRewarded, std::function<void()> onClosed) override {
    if (onRewarded) onRewarded();
    if (onClosed) onClosed();
    return true;
  }
};

// There is no SetUp: each test stores its own save and then calls Start, so it can choose the
// save, the session and the number of creatures.
class FirstOfferClicks : public ::testing::Test {
 protected:
  // The main scene with two regions open and that many creatures discovered, in that session.
  void Start(int session = 2, int creatures = 7) {
    ASSERT_TRUE(game.StartGame());
    QorvexaPlugin::SetNetwork(&ads);
    game.Seconds(1);
    // Set after the start, so this number replaces the one the start left behind.
    PlayerData::DataStatistic->GetData().Session = session;
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    progress.AddNewCreatureInRegion(1, 6);
    // Visited before: the first arrival's new-age popup would cover the region buttons.
    progress.SetRegionStatusAsShowed(1);
    // The loop ends at the count and not at an id, so creatures that are already open shorten it.
    for (int id = 0; progress.GetNumberOpenedCreatures() < creatures; ++id) progress.CreatureIsAppeared(id);
    // The regions were opened directly in the data, so the buttons are refreshed by hand before
    // GoToRegion taps them.
    GuiController::Instance()->GetMainGameWindow()->RefreshRegionButtons();
    game.Seconds(0.5);
    // Whatever the discoveries opened (a new creature's popup) is closed first.
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
  void GoToRegion(int id) {
    ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region" + std::to_string(id))));
    // Long enough for the change and, on the way into region 0, for the offer's popup to open:
    // ReachOfferAndClosePopup expects it right after this wait.
    game.Seconds(2.5);
  }
  // An offer handed out earlier with that much time left, its tab in; a tap on the tab opens its popup.
  void OpenFromTabWithTimeLeft(double left) {
    // The flag goes with an offer already handed out; the first test sees it set once the popup
    // opens.
    PlayerData::DataStatistic->GetData().fixOfferTimer = true;
    ASSERT_NE(TimeController::Instance().CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds, left), nullptr);
    GuiController::Instance()->GetMainGameWindow()->SetActiveOfferPurchaseButton(true);
    game.Seconds(0.6);
    ASSERT_TRUE(game.Click(game.Find("MainCanvas/OfferTab")));
    game.Seconds(1);
    ASSERT_NE(game.Popup<FirstOfferPurchasePopup>(), nullptr);
  }
  TabButtonSpript& Tab() { return *GuiController::Instance()->GetMainGameWindow()->offerPurchaseTab; }
  // Two components sit on the tab's one object: TabButtonSpript tells whether the tab is shown,
  // FirstOfferPurchaseTab whether it counts.
  FirstOfferPurchaseTab& OfferTab() { return *Tab().game_object()->get_component<FirstOfferPurchaseTab>(); }
  // The offer handed out and its popup closed by its cross: the tab counts.
  void ReachOfferAndClosePopup() {
    // The offer comes with a change into region 0, so the player has to leave that region first.
    GoToRegion(1);
    GoToRegion(0);
    ASSERT_NE(game.Popup<FirstOfferPurchasePopup>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<FirstOfferPurchasePopup>("Close")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<FirstOfferPurchasePopup>(), nullptr);
  }

  GameDriver game;
  InstantAds ads;
};

TEST_F(FirstOfferClicks, TheOfferComesAtTheChangeIntoRegion0AndABuyEndsItWithoutASale) {
  StoreSave();
  Start();
  GoToRegion(1);
  EXPECT_EQ(game.Popup<FirstOfferPurchasePopup>(), nullptr) << "not after a change into another region";
  EXPECT_EQ(OfferTimer(), nullptr);
  // Tapped without GoToRegion, whose 2.5 second wait would run past the opening. RunUntil stops as
  // soon as the popup is there, while its timer is still paused.
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region0")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<FirstOfferPurchasePopup>() != nullptr; }, 300));
  ASSERT_NE(OfferTimer(), nullptr) << "made as the popup opens";
  EXPECT_TRUE(OfferTimer()->IsPause) << "paused while the popup opens";
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().fixOfferTimer);
  game.Seconds(1);
  EXPECT_FALSE(OfferTimer()->IsPause) << "the day counts from the end of the opening";
  // 86400 seconds are one day; the 3 leave room for the second that has just run.
  EXPECT_NEAR(TimeController::Instance().GetTimeLeft(*OfferTimer()), 86400, 3);
  FirstOfferPurchasePopup* popup = game.Popup<FirstOfferPurchasePopup>();
  EXPECT_FALSE(popup->timerText->text.empty());
  // The old price is worked back from the one asked now: 4.99 / 0.7 = 7.128..., rounded to 7.13.
  EXPECT_EQ(popup->oldPriceText->text, "$7.13 USD") << "$4.99 is 30 % below it";
  gametest::KeepShot(game.Screenshot(), "first-offer-popup.png");

  // Closed, it flies into its tab, which counts the day down; a tap on the tab opens it again.
  engine::Transform* window = popup->windowRectTransform->transform();
  const float startX = window->position().x;
  ASSERT_TRUE(game.Click(game.InPopup<FirstOfferPurchasePopup>("Close")));
  // Short enough to catch the window in mid-flight; the longer wait below lets it arrive and the
  // tab come in.
  game.Seconds(0.15);
  EXPECT_GT(window->position().x, startX) << "on its way to the tab on the right";
  game.Seconds(1.5);
  EXPECT_TRUE(Tab().IsShown());
  EXPECT_TRUE(OfferTab().IsCounting());
  // Under a day: hours first; the divider blinks between ':' and a space.
  EXPECT_THAT(OfferTab().timerText->text.substr(0, 3), ::testing::AnyOf("23:", "23 "));
  gametest::KeepShot(game.Screenshot(), "first-offer-tab.png");
  ASSERT_TRUE(game.Click(game.Find("MainCanvas/OfferTab")));
  game.Seconds(1);
  ASSERT_NE(game.Popup<FirstOfferPurchasePopup>(), nullptr);

  // "Yes" only opens the purchase dialog; the Buy button on its sheet completes the purchase.
  ASSERT_TRUE(game.Click(game.InPopup<FirstOfferPurchasePopup>("Yes")));
  ASSERT_TRUE(platform::LocalPurchaseDialog::IsOpen());
  ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
  game.Seconds(1.5);
  EXPECT_TRUE(PlayerData::DataResources->NoAds());
  ASSERT_NE(OfferTimer(), nullptr);
  // A purchase keeps the timer and marks it done, so the save read below still counts one.
  EXPECT_TRUE(OfferTimer()->IsDone) << "stopped";
  EXPECT_FALSE(Tab().IsShown());
  EXPECT_EQ(SaleTimer(), nullptr) << "no sale after a purchase";
  // Loaded again from the store, to show that the purchase was saved and not just held in memory.
  auto saved = Stored();
  EXPECT_TRUE(saved->ResourcesData.NoAds);
  EXPECT_EQ(CountTimers(*saved, TypeTimer::OfferPurchaseNoAdsAnd60Diamonds), 1);
  EXPECT_EQ(CountTimers(*saved, TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore), 0);
  EXPECT_TRUE(saved->StatisticData.fixOfferTimer);
}

TEST_F(FirstOfferClicks, RunOutTheOfferLeavesTheStoreATwoDaySaleOnce) {
  StoreSave();
  Start();
  ReachOfferAndClosePopup();
  // At most 86400 seconds are left, so a jump of 86401 is past the end; the half second after it
  // lets the game notice.
  TimeController::Instance().HardSetSyncTime(Now() + 86401);
  game.Seconds(0.5);
  EXPECT_TRUE(OfferTimer()->IsDone);
  EXPECT_FALSE(Tab().IsShown());
  ASSERT_NE(SaleTimer(), nullptr);
  // 172800 seconds are two days, 2 * 86400.
  EXPECT_NEAR(TimeController::Instance().GetTimeLeft(*SaleTimer()), 172800, 3);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().FixOfferTimerInStore);
  auto saved = Stored();
  EXPECT_EQ(CountTimers(*saved, TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore), 1);
  EXPECT_TRUE(saved->StatisticData.FixOfferTimerInStore);
  // Called a second time with FixOfferTimerInStore already set: the save must still hold a single
  // sale timer.
  OfferPurchasesController::StartOfferInStoreTimer();
  EXPECT_EQ(CountTimers(*Stored(), TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore), 1) << "once";

  // The store shows the sale with its days and hours, marked the first time.
  ASSERT_TRUE(game.Click(game.Find("TopBar/Store")));
  game.Seconds(1);
  StoreDiamondPopup* store = game.Popup<StoreDiamondPopup>();
  ASSERT_NE(store, nullptr);
  SaleInappsContainer* sales = store->saleInappsContainer.get();
  ASSERT_TRUE(sales->game_object()->active_self());
  EXPECT_TRUE(sales->offerStoreElement->game_object()->active_self());
  EXPECT_TRUE(sales->offerAttention->active_self());
  // A few seconds of the two days are gone, so one whole day is left: 172795 seconds, for example,
  // are 1 day and 86395 seconds.
  EXPECT_EQ(sales->offerStoreElementTimerText->text.substr(0, 4), "1 d ");
  gametest::KeepShot(game.Screenshot(), "store-sale.png");
  // The sale runs out while the store is open: the tile goes at once.
  TimeController::Instance().HardSetSyncTime(Now() + 172801);
  game.Seconds(0.5);
  EXPECT_FALSE(sales->offerStoreElement->game_object()->active_self());
}

TEST_F(FirstOfferClicks, NeverInTheFirstSessionThenAtTheNextChangeIntoRegion0) {
  StoreSave();
  // Seven creatures as in the other tests, so the session number alone holds the offer back.
  Start(1, 7);
  GoToRegion(1);
  GoToRegion(0);
  // Together with GoToRegion's wait this makes four seconds without a popup, where 2.5 are enough
  // for one that is due.
  game.Seconds(1.5);
  EXPECT_EQ(game.Popup<FirstOfferPurchasePopup>(), nullptr);
  // Raised in the running game, with no restart: the region change that follows must already go by
  // the new number.
  PlayerData::DataStatistic->GetData().Session = 2;
  GoToRegion(1);
  GoToRegion(0);
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<FirstOfferPurchasePopup>() != nullptr; }, 120))
      << "the next change into region 0 of the second session";
}

TEST_F(FirstOfferClicks, TheRunningTabHidesWhileTheSpaceMapIsOpen) {
  StoreSave();
  Start();
  ReachOfferAndClosePopup();
  GuiController* gui = GuiController::Instance();
  if (!gui->GetSpaceMap()) GTEST_SKIP() << "no space map in this build";
  gui->OpenSpaceScreen(false);
  ASSERT_TRUE(game.RunUntil([&] { return !gui->IsSpaceMapClosed(); }, 300));
  game.Seconds(0.5);
  EXPECT_FALSE(Tab().game_object()->active_self());
  // Hiding the tab switches its object off, which must neither stop the countdown nor end the
  // offer.
  EXPECT_TRUE(OfferTab().IsCounting()) << "it still counts";
  EXPECT_FALSE(OfferTimer()->IsDone);
}

TEST_F(FirstOfferClicks, NoAdsBoughtElsewhereEndsTheRunningOfferWithoutASale) {
  StoreSave();
  Start();
  ReachOfferAndClosePopup();
  // Set directly on the resources, without the popup or the purchase dialog, so the running offer
  // has to notice it by itself.
  PlayerData::DataResources->SetNoAds(true);
  game.Seconds(0.5);
  EXPECT_TRUE(OfferTimer()->IsDone);
  EXPECT_FALSE(Tab().IsShown());
  // The missing sale tells this end from a run-out, which leaves a sale timer.
  EXPECT_EQ(SaleTimer(), nullptr);
}

TEST_F(FirstOfferClicks, AnOldOfferThatRanOutRunsOneMoreDayOnce) {
  // The flag is off, so an offer that ended at 2000 gets a fresh day at the start, and the flag is
  // then set.
  StoreSave(2000, false);
  Start();
  ASSERT_NE(OfferTimer(), nullptr);
  EXPECT_FALSE(OfferTimer()->IsDone) << "restarted";
  EXPECT_NEAR(TimeController::Instance().GetTimeLeft(*OfferTimer()), 86400, 5);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().fixOfferTimer);
  EXPECT_TRUE(Tab().IsShown());
  EXPECT_EQ(SaleTimer(), nullptr);
}

TEST_F(FirstOfferClicks, AnOfferThatRanOutWithItsFlagSetStaysOverAndItsSaleStarts) {
  // The flag is the only difference from the save of the test before; it turns the fresh day into
  // an end with a sale.
  StoreSave(2000, true);
  Start();
  ASSERT_NE(OfferTimer(), nullptr);
  EXPECT_TRUE(OfferTimer()->IsDone) << "no second restart";
  EXPECT_FALSE(Tab().IsShown());
  EXPECT_NE(SaleTimer(), nullptr);
}

TEST_F(FirstOfferClicks, ThePopupsGuardKeepsAnOfferOf24Hours59Minutes) {
  StoreSave();
  Start();
  // 24 * 3600 + 59 * 60 = 89940 seconds: more than the day an offer gets, yet below the 90000 of
  // 25 hours, so the guard leaves it alone.
  OpenFromTabWithTimeLeft(24 * 3600 + 59 * 60);
  EXPECT_NE(OfferTimer(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<FirstOfferPurchasePopup>("Close")));
  game.Seconds(1);
  EXPECT_TRUE(Tab().IsShown());
  EXPECT_EQ(SaleTimer(), nullptr);
}

TEST_F(FirstOfferClicks, ThePopupsGuardEndsAnOfferOf25HoursAsIfItRanOut) {
  StoreSave();
  Start();
  // 90030 seconds. The 30 above 25 hours keep the time left over the limit during the 1.6 seconds
  // this helper waits.
  OpenFromTabWithTimeLeft(25 * 3600 + 30);
  // Here the timer is removed, while a purchase or a run-out keeps it with IsDone set; the save
  // below therefore counts none.
  EXPECT_EQ(OfferTimer(), nullptr) << "destroyed";
  EXPECT_FALSE(Tab().IsShown());
  ASSERT_NE(SaleTimer(), nullptr) << "the sale starts as for a run-out";
  EXPECT_TRUE(Stored()->StatisticData.FixOfferTimerInStore) << "saved";
  EXPECT_EQ(CountTimers(*Stored(), TypeTimer::OfferPurchaseNoAdsAnd60Diamonds), 0);
  // The popup stays open although its offer is gone, and its close must not treat the offer as
  // still running.
  ASSERT_TRUE(game.Click(game.InPopup<FirstOfferPurchasePopup>("Close")));
  game.Seconds(1);
  EXPECT_FALSE(Tab().IsShown()) << "its close does not bring the tab back";
  OfferPurchasesController::StartOfferInStoreTimer();
  EXPECT_EQ(CountTimers(*Stored(), TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore), 1);
}

}  // namespace
