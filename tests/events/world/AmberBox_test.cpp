/*
 * Plays the away-time income of an event world against a running game, from absence to payment.
 * Each test puts seconds into the box, by raising the absence event or filling the world data
 * directly, then closes the space map, by hand or through a real tap, and checks whether the
 * controller opens the collect popup, pays at once, waits or empties the box. Payments are
 * recorded from the world's amber event, so their number is checked along with their sums. The
 * clock flag, reward flag and engine configuration are process-wide, so they are put back after
 * use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "core/PlayerData.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "kit/GameHelper.h"
#include "kit/popups/AdsLockedPopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/StartCollectFailedPopup.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/WaitAdsButton.h"
#include "support/GameDriver.h"

// An event world's amber box as the player meets it: time away fills it, closing the space map with the world
// open pays it, through its popup from a minute on.
namespace {

using gametest::GameDriver;

using worldtypes::Raptors;

class AmberBoxTest : public ::testing::Test {
 protected:
  AmberBoxTest() {
    engine::Log::set_echo(false);
    engine::Config::instance().load_text(R"({"adsOutcome": "watch"})");
    // The start's own time away and popups are over before the tests begin.
    EXPECT_TRUE(worldscreen::StartClean(game));
    World().ClearAmberBox();
    gui = GuiController::Instance();
    // 7 amber a second.
    World().AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{2, MyVector3(0, 0, 0)}));
    worldscreen::CloseAll(game);  // its new-level popup
    // A payment equal to one second's income would be filtered out too, so the boxes tested here
    // are far larger: the smallest, 59 seconds, pays 413 against a tick of 7.
    World().OnAddAmbersEvent.add(this, [this](double amber) {
      // The per-second ticks are not the box's.
      if (amber != World().GetAmberPerSecondValue()) paid.push_back(amber);
    });
  }
  // gtest builds a new fixture for each test, but the reward flag and the configuration are static
  // and would carry over into the next one.
  ~AmberBoxTest() override {
    PlayerData::IsRewardShowing = false;
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  static EventDataWrapper& World() { return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(Raptors); }
  static EventWorldController& Controller() {
    return *GameEventSystem::GetGameEventControllerAs<EventWorldController>(Raptors);
  }
  static void OpenWorld(bool open = true) { Controller().game_object()->set_active(open); }
  // What the main game does when it pays the time away.
  static void Away(double seconds) { BoardEvents::AbsenceCountedEvent.invoke(seconds); }
  // The space map closes; closing it also pays the time away since the last measure, none here.
  void CloseMap() {
    // With the last save set to the current time, the absence measured at closing is zero, so the
    // box holds just the seconds a test passed to Away.
    PlayerData::SetSyncTimeOfLastSave(TimeController::Instance().GetCurrentTime());
    gui->OnCloseSpaceScreenEvent.invoke();
  }
  EventStartCollectedPopup* ShownPopup() { return worldscreen::Shown<EventStartCollectedPopup>(game); }
  // A failed ASSERT returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well.
  void WaitNoPopups() {
    ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240));
  }

  GameDriver game;
  GuiController* gui = nullptr;
  std::vector<double> paid;
};

TEST_F(AmberBoxTest, ThreeHoursAwayShowTwoHoursOfAmberWhenTheMapClosesAndCollectPaysThem) {
  ASSERT_TRUE(SynchronizedTime::IsTimeSynced);
  // Three hours are 10800 seconds, but the box stops working at 7200, so it pays 7200 * 7 = 50400
  // amber.
  Away(3 * 3600);
  gui->OpenSpaceScreen(true);
  auto* map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
  game.Seconds(0.4);
  // The world is open behind the map; the player leaves the map by tapping the home planet.
  OpenWorld();
  // The real tap is used here instead of CloseMap, so the map's own way of closing has to raise
  // the event that opens the popup.
  ASSERT_TRUE(game.Click(game.Find("Planets/Planet0/Planet")));
  ASSERT_TRUE(game.RunUntil([&] { return map->IsClosed(); }, 600));

  EventStartCollectedPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 7200);
  EXPECT_EQ(World().GetAmberInAmberBox(), 7200 * 7);
  EXPECT_EQ(popup->timerText->text, "02:00:00");
  EXPECT_EQ(popup->coinText->text, GameHelper::FormatPrice(7200 * 7, true));
  EXPECT_NE(popup->allWorkTimeText->text.find('2'), std::string::npos) << popup->allWorkTimeText->text;
  EXPECT_TRUE(popup->videoButton->game_object()->active_self()) << "a video is loaded: x2 offered";
  worldscreen::Keep(game, "event-amber-box.png");

  ASSERT_TRUE(game.Click(game.InPopup<EventStartCollectedPopup>("Collect")));
  ASSERT_NO_FATAL_FAILURE(WaitNoPopups());
  // Comparing the whole list proves a single payment; a second one, even of the same size, would
  // fail here.
  EXPECT_EQ(paid, std::vector<double>{7200 * 7});
  EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 0);
  EXPECT_EQ(World().GetAmberInAmberBox(), 0);
}

TEST_F(AmberBoxTest, UnderAMinuteIsPaidSilentlyAndFromAMinuteOnThePopupOpens) {
  OpenWorld();
  struct Case {
    double away;
    bool popup;
  };
  // The two cases sit on either side of the limit: 59 seconds pay 59 * 7 = 413 without a popup,
  // while 60 seconds open it and hold the payment back.
  for (const Case c : {Case{59, false}, Case{60, true}}) {
    paid.clear();
    Away(c.away);
    CloseMap();
    game.Frames(4);
    EXPECT_EQ(game.Popup<EventStartCollectedPopup>() != nullptr, c.popup) << c.away;
    if (c.popup) {
      EXPECT_TRUE(paid.empty()) << "paid when the popup closes";
      // Closing from outside, without a tap on Collect, must still leave the box empty.
      PopupSystem::Instance()->CloseAll();
      ASSERT_NO_FATAL_FAILURE(WaitNoPopups());
    } else {
      EXPECT_EQ(paid, std::vector<double>{c.away * 7});
    }
    EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 0) << c.away;
  }
}

TEST_F(AmberBoxTest, TheVideoDoublesTheBoxOnceAndNoPaysItWhileYesPaysNothing) {
  // With the warning marked as already shown, the tap on X2 leads straight to the video, which the
  // two null popup checks below confirm.
  PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::MoneyBox);
  OpenWorld();
  // Both passes share one world, so the second also shows that the first left neither time, amber
  // nor a used doubling behind.
  for (bool yes : {false, true}) {
    paid.clear();
    Away(600);
    CloseMap();
    EventStartCollectedPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    // Taken before the doubling, because the text grows to one and a half times this size, cut to
    // a whole number: 35 would become 52, not 52.5.
    const float size = popup->coinText->font_size;
    // The next video loads a moment after the last one.
    ASSERT_TRUE(game.RunUntil([popup] { return popup->videoButton->game_object()->active_self(); }, 240));
    ASSERT_TRUE(game.Click(game.InPopup<EventStartCollectedPopup>("X2")));
    EXPECT_EQ(game.Popup<AdsWarningPopup>(), nullptr);
    EXPECT_EQ(game.Popup<AdsLockedPopup>(), nullptr);
    // The doubling arrives some frames after the tap, so it is polled for; the two further frames
    // let the popup's texts follow.
    ASSERT_TRUE(game.RunUntil([] { return World().IsX2Used(); }, 120));
    game.Frames(2);
    EXPECT_EQ(World().GetAmberInAmberBox(), 2 * 600 * 7);
    EXPECT_EQ(popup->coinText->text, GameHelper::FormatPrice(2 * 600 * 7, true));
    EXPECT_EQ(popup->coinText->font_size, static_cast<float>(static_cast<int>(size * 1.5f)));
    EXPECT_FALSE(popup->videoButton->game_object()->active_self()) << "once per box";
    EXPECT_FALSE(PlayerData::IsRewardShowing);
    if (!yes) worldscreen::Keep(game, "event-amber-box-x2.png");
    if (yes) {
      // Called directly on the popup, this answer empties the box and resets the doubling like
      // Collect does, but no amber is paid, whereas Collect pays 8400.
      popup->PressYes();
    } else {
      ASSERT_TRUE(game.Click(game.InPopup<EventStartCollectedPopup>("Collect")));
    }
    ASSERT_NO_FATAL_FAILURE(WaitNoPopups());
    EXPECT_EQ(paid, yes ? std::vector<double>{} : std::vector<double>{2 * 600 * 7}) << yes;
    EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 0);
    EXPECT_EQ(World().GetAmberInAmberBox(), 0);
    EXPECT_FALSE(World().IsX2Used());
  }
}

TEST_F(AmberBoxTest, ADoublingNotPaidOutIsDroppedAtTheNextClosing) {
  OpenWorld();
  // Filled by hand, without an absence: 100 seconds and their 700 amber, then doubled. The closing
  // must work the sum out afresh as 700 and offer the video again.
  World().AddTimeOfWorkingAmberBox(100);
  World().AddAmberInAmberBox(100 * 7);
  World().UseX2();
  CloseMap();
  EventStartCollectedPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(World().GetAmberInAmberBox(), 100 * 7);
  EXPECT_FALSE(World().IsX2Used());
  EXPECT_TRUE(popup->videoButton->game_object()->active_self());
}

TEST_F(AmberBoxTest, AnotherPopupOpenDelaysTheBoxUntilEveryPopupHasClosed) {
  OpenWorld();
  Away(600);
  PopupSystem::Instance()->OpenPopup<NoInternetPopup>();
  game.Frames(3);
  CloseMap();
  // A full second with the other popup still open shows that the box waits without losing its 600
  // seconds.
  game.Seconds(1);
  EXPECT_EQ(game.Popup<EventStartCollectedPopup>(), nullptr);
  EXPECT_TRUE(Controller().IsAmberBoxWaiting());
  EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 600);
  PopupSystem::Instance()->CloseAll();
  EventStartCollectedPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  // The waiting mark is dropped once the popup opens, so the same box is not shown again.
  EXPECT_FALSE(Controller().IsAmberBoxWaiting());
  EXPECT_EQ(World().GetAmberInAmberBox(), 600 * 7);
}

TEST_F(AmberBoxTest, TheCheckWithoutAPopup) {
  struct Case {
    const char* what;
    bool open;
    bool synced;
    bool videoShowing;
    bool noIncome;
    double boxAfter;           // seconds left in the box
    std::vector<double> paid;  // paid at once
    bool failedPopup;
  };
  // Each row changes one condition from the ordinary paying case, in which an open world with 600
  // seconds would show the popup.
  const Case cases[] = {
      {"world closed: untouched", false, true, false, false, 600, {}, false},
      {"no income: emptied, no popup", true, true, false, true, 0, {}, false},
      {"clock not synchronised: emptied unpaid", true, false, false, false, 0, {}, true},
      {"a video on screen: paid once and emptied", true, true, true, false, 0, {600 * 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    paid.clear();
    // The closed-world case leaves its 600 seconds in the box, which would otherwise add to those
    // of the next case.
    World().ClearAmberBox();
    Away(600);
    OpenWorld(c.open);
    if (c.noIncome) {
      // The only creature goes after the time was counted, so the box has seconds but no income;
      // the rate is recalculated by hand to take the removal in.
      World().RemoveCreature(World().GetCreatures()->front());
      World().GetAmberPerSecond()->Calculate();
      ASSERT_EQ(World().GetAmberPerSecondValue(), 0);
    }
    // Lowered after Away, so the absence is still counted and just the closing meets an
    // unsynchronised clock.
    SynchronizedTime::IsTimeSynced = c.synced;
    PlayerData::IsRewardShowing = c.videoShowing;
    CloseMap();
    CloseMap();  // a second closing pays nothing more
    SynchronizedTime::IsTimeSynced = true;
    game.Frames(4);
    EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), c.boxAfter);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(game.Popup<EventStartCollectedPopup>(), nullptr);
    EXPECT_EQ(game.Popup<StartCollectFailedPopup>() != nullptr, c.failedPopup);
    // The closing must leave the flag as it found it, since it belongs to the video still on
    // screen.
    EXPECT_EQ(PlayerData::IsRewardShowing, c.videoShowing) << "the video's own flag";
    PlayerData::IsRewardShowing = false;
    PopupSystem::Instance()->CloseAll();
    ASSERT_NO_FATAL_FAILURE(WaitNoPopups());
    // The last case needs the income of 7 a second back to expect 4200.
    if (c.noIncome)
      World().AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{2, MyVector3(0, 0, 0)}));
    World().GetAmberPerSecond()->Calculate();
  }
}

}  // namespace
