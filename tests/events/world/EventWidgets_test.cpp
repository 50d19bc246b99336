/*
 * Checks that the score bar follows the season's score and that the boost tab goes from offer to
 * running boost to pause and back to offer. The fixture creates both widgets and hands them to the
 * world's controller, so changes in the world's data and the map's closing event reach them as in
 * play. Each test calls Start first, because nothing exists on screen before it. The tab's state
 * hangs on two timers in the shared TimeController: EventX2Click runs for the boost, and
 * EventX2ClickDelay runs for the boost and the pause together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/time/TimeController.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/Balance.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/widgets/ScoreInfoPopup.h"
#include "events/world/widgets/ScoreProgressBar.h"
#include "events/world/widgets/X2ClickIndicator.h"
#include "events/world/widgets/X2ClickPopup.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupSystem.h"
#include "kit/widgets/TabButtonSpript.h"
#include "screens/GuiController.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"

// A world's score bar and tap-boost tab on a HUD of their own under the world's controller, played through the
// real input path.
namespace {

using gametest::GameDriver;

using worldtypes::Raptors;

class EventWidgetsTest : public ::testing::Test {
 protected:
  // A plain method instead of SetUp, so a test can choose the ads outcome. A failed ASSERT in here
  // returns only from Start, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void Start(const char* adsOutcome = "watch") {
    engine::Log::set_echo(false);
    // Loaded before the game starts, so the ads outcome is already in place during start-up.
    engine::Config::instance().load_text(std::string(R"({"adsOutcome": ")") + adsOutcome + R"("})");
    ASSERT_TRUE(worldscreen::StartClean(game));
    EventWorldController& controller = Controller();
    auto* hud = engine::RectTransform::create("TestHud", &controller.game_object()->transform());
    hud->stretch();
    auto* canvas = hud->game_object()->add_component<engine::Canvas>();
    canvas->set_render_mode(engine::Canvas::RenderMode::ScreenOverlay);
    // The test HUD is a canvas of its own inside the controller's object, so it gets its own
    // sorting order, scaler and raycaster; clicks find the widgets through the raycaster.
    canvas->set_sorting_order(50);
    hud->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
    hud->game_object()->add_component<engine::GraphicRaycaster>();
    // Both handles are set before either Init runs, since the controller and the tests reach the
    // widgets only through them.
    controller.scoreProgressBar = engine::Handle<ScoreProgressBar>(ScoreProgressBar::Create(*hud, Raptors, {0, 700}));
    controller.x2ClickIndicator = engine::Handle<X2ClickIndicator>(X2ClickIndicator::Create(*hud, Raptors, 200));
    // As the controller's start does.
    controller.scoreProgressBar->Init();
    controller.x2ClickIndicator->Init();
  }
  ~EventWidgetsTest() override {
    // Config and log are process-wide, so both are put back here; otherwise the ads outcome and
    // the muted log would carry over into the tests that follow.
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  static EventDataWrapper& World() { return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(Raptors); }
  static EventWorldController& Controller() {
    return *GameEventSystem::GetGameEventControllerAs<EventWorldController>(Raptors);
  }
  // Joins straight through the world's data, without the join question. It dereferences the actual
  // season, so one has to be running.
  static void Join() { World().StartNewSeason(*GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason()); }
  ScoreProgressBar& Bar() { return *Controller().scoreProgressBar; }
  X2ClickIndicator& Tab() { return *Controller().x2ClickIndicator; }
  TabButtonSpript& Slide() { return *Tab().tabButton; }
  float TabX() { return Tab().game_object()->get_component<engine::RectTransform>()->anchored_position().x; }
  // The world opens from the space map, which then closes.
  void OpenWorld() {
    // The controller is activated before the event fires, because the tab waits for the map to
    // close before it slides in. The half second afterwards lets the slide reach ShownX.
    Controller().game_object()->set_active(true);
    GuiController::Instance()->OnCloseSpaceScreenEvent.invoke();
    game.Seconds(0.5);
  }
  template <class P>
  P* Shown() {
    return worldscreen::Shown<P>(game);
  }
  void Keep(const char* name) { worldscreen::Keep(game, name); }
  static double Left(TypeTimer type) {
    ITimeController& time = TimeController::Instance();
    auto timer = time.GetTimer(type);
    // A missing timer gives -1, so it cannot be mistaken for one that is just running out.
    return timer ? time.GetTimeLeft(*timer) : -1;
  }

  // The destructor's body runs before this member is destroyed, so the game is torn down with the
  // config already cleared and the log echoing again.
  GameDriver game;
};

TEST_F(EventWidgetsTest, TheBarFillsTowardTheFullScoreAndLightsUpOnceItIsReached) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Join();
  OpenWorld();
  struct Case {
    double score;  // the season's score
    float progress;
  };
  // Progress is the score over 10000, capped at 1: 2500 gives 0.25 and 25000 still gives 1. At
  // 9999 the bar is nearly full but both glows must stay dark.
  for (const Case c : {Case{0, 0}, Case{2500, 0.25f}, Case{9999, 0.9999f}, Case{10000, 1}, Case{25000, 1}}) {
    // Gained through the world: the bar follows its score.
    if (c.score > 0) World().AddScore(c.score - World().GetScoreInfo());
    EXPECT_FLOAT_EQ(Bar().GetProgress(), c.progress) << c.score;
    EXPECT_EQ(Bar().progressGlow->active_self(), c.progress == 1) << c.score;
    EXPECT_EQ(Bar().planetGlow->active_self(), c.progress == 1) << c.score;
  }
  EXPECT_TRUE(Bar().isShowedRewardAnimation);
  // No game time passes inside the loop, so the pulse that began at the full score is caught here
  // in its first half second.
  game.Seconds(0.5);
  EXPECT_GT(Bar().planetImage->transform()->local_scale().x, 1.1f) << "the planet pulses the first time";
  game.Seconds(2);
  EXPECT_FLOAT_EQ(Bar().planetImage->transform()->local_scale().x, 1) << "and back";
  // Updates the bar again while the score is still full; with isShowedRewardAnimation already set,
  // the planet must not pulse a second time.
  Bar().UpdateValue(0);
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(Bar().planetImage->transform()->local_scale().x, 1) << "only once";
}

TEST_F(EventWidgetsTest, ATapOnTheBarTellsWhenTheSeasonEnds) {
  ASSERT_NO_FATAL_FAILURE(Start());
  OpenWorld();
  ASSERT_TRUE(game.Click(Bar().game_object()));
  ScoreInfoPopup* popup = Shown<ScoreInfoPopup>();
  ASSERT_NE(popup, nullptr);
  // The end date is read from the season manager, because this test never joins the season: the
  // popup has to work for a player who has not joined.
  const double end = GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason()->EndDate;
  EXPECT_EQ(popup->endDate, end);
  EXPECT_EQ(popup->timerText->text,
            GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(end - TimeController::Instance().GetCurrentTime()));
  Keep("event-score-info.png");
}

TEST_F(EventWidgetsTest, AVideoFromTheTabGivesNinetySecondsOfFourFoldTapsAndThenAPause) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The world has not been opened yet, so the balance is initialised by hand before the plain tap
  // value is read. That value is the yardstick for the boosted and the ended state below.
  EventWorld::Balance::Init();
  const double plain = EventWorld::Balance::GetAmbersForClick(3);
  OpenWorld();
  ASSERT_TRUE(Slide().IsShown()) << "offered once the map has closed";
  EXPECT_FLOAT_EQ(TabX(), X2ClickIndicator::ShownX);
  Keep("event-x2-tab.png");

  ASSERT_TRUE(game.Click(Tab().game_object()));
  X2ClickPopup* popup = Shown<X2ClickPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->videoAdsButton->active_self());
  Keep("event-x2-popup.png");
  ASSERT_TRUE(game.Click(game.InPopup<X2ClickPopup>("Video")));
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240));
  // The tolerance of 5 covers the time that passes while the popups close after the video.
  EXPECT_NEAR(Left(TypeTimer::EventX2Click), 90, 5);
  // Both timers run down together, so their difference is the pause alone, however much time has
  // gone by: 88 and 158 seconds left would mean a pause of 70.
  const double pause = Left(TypeTimer::EventX2ClickDelay) - Left(TypeTimer::EventX2Click);
  EXPECT_GE(pause, 60 - 0.01);
  EXPECT_LE(pause, 120 + 0.01);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_EQ(EventWorld::Balance::GetAmbersForClick(3), 4 * plain);

  // While it runs: the countdown, and a tap opens nothing.
  game.Seconds(0.5);
  EXPECT_TRUE(Tab().IsX2ClickEffect());
  EXPECT_TRUE(Tab().timerContainer->active_self());
  EXPECT_FALSE(Tab().glareContainer->active_self());
  EXPECT_TRUE(Tab().IsHighlightRunning());
  // With a little under 90 seconds left the countdown stands at one minute and some seconds, hence
  // the 01.
  EXPECT_NE(Tab().timerText->text.find("01"), std::string::npos) << Tab().timerText->text;
  ASSERT_TRUE(game.Click(Tab().game_object()));
  game.Seconds(0.5);
  EXPECT_EQ(game.Popup<X2ClickPopup>(), nullptr);

  // Over: the tab leaves for the pause, the highlight stops.
  game.Seconds(91);
  EXPECT_EQ(EventWorld::Balance::GetAmbersForClick(3), plain);
  EXPECT_FALSE(Tab().IsX2ClickEffect());
  EXPECT_FALSE(Tab().IsHighlightRunning());
  EXPECT_FLOAT_EQ(Tab().activeBG->color.a, 0);
  EXPECT_FALSE(Slide().IsShown());
  // Offered again after the pause.
  game.Seconds(pause + 1);
  EXPECT_TRUE(Slide().IsShown());
}

TEST_F(EventWidgetsTest, OpeningTheWorldDuringTheBoostPutsTheTabInPlaceAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The timers are made by hand before the world opens, as if a boost were already running. 160 is
  // the 90 of the boost plus a pause of 70.
  TimeController::Instance().CreateTimer(TypeTimer::EventX2Click, 90);
  TimeController::Instance().CreateTimer(TypeTimer::EventX2ClickDelay, 160);
  // No game time passes and no map event fires between this and the expectations, so the tab has
  // to be placed during activation itself.
  Controller().game_object()->set_active(true);
  EXPECT_TRUE(Slide().IsShown());
  EXPECT_FLOAT_EQ(TabX(), X2ClickIndicator::ShownX) << "no slide";

  // Closing the world during the boost leaves the tab as it is; once the boost is over and the tab may show,
  // closing puts it out at once.
  Controller().game_object()->set_active(false);
  EXPECT_TRUE(Slide().IsShown());
  // Removing both timers ends boost and pause together, which allows the tab to be offered again
  // without waiting out the 160 seconds.
  for (TypeTimer type : {TypeTimer::EventX2Click, TypeTimer::EventX2ClickDelay})
    TimeController::Instance().DestroyTimer(TimeController::Instance().GetTimer(type));
  Controller().game_object()->set_active(false);
  // The controller has been inactive since the first close, so the refresh is called directly to
  // put the tab out.
  Controller().x2ClickIndicator->RefreshIndicatorVisible(false);
  EXPECT_FALSE(Slide().IsShown());
  EXPECT_FLOAT_EQ(TabX(), X2ClickIndicator::HiddenX);

  // Opened from the map while it may show: it waits for the map to close, then slides in.
  GuiController::Instance()->OpenSpaceScreen(true);
  ASSERT_TRUE(game.RunUntil([] { return !GuiController::Instance()->IsSpaceMapClosed(); }, 240));
  Controller().game_object()->set_active(true);
  // The same half second that is enough for the tab in OpenWorld, so a tab still hidden here is
  // waiting for the map and not merely slow.
  game.Seconds(0.5);
  EXPECT_FALSE(Slide().IsShown()) << "the space map is still open";
  GuiController::Instance()->OnCloseSpaceScreenEvent.invoke();
  EXPECT_TRUE(Slide().IsShown());
}

TEST_F(EventWidgetsTest, WithoutALoadedVideoTheBoostButtonWaitsForOne) {
  ASSERT_NO_FATAL_FAILURE(Start("none"));
  ASSERT_FALSE(QorvexaLocator::getPlugin()->IsRewardedVideoLoaded());
  OpenWorld();
  ASSERT_TRUE(game.Click(Tab().game_object()));
  X2ClickPopup* popup = Shown<X2ClickPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->videoAdsButton->active_self());
  // Called directly, since a hidden button cannot be tapped; even so, no boost timer may start
  // without a loaded video.
  popup->WatchAds();
  EXPECT_EQ(TimeController::Instance().GetTimer(TypeTimer::EventX2Click), nullptr) << "nothing without a video";
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  // Changed while the popup stays open: the button has to appear by itself once a later load
  // succeeds, without the popup being reopened.
  engine::Config::instance().load_text(R"({"adsOutcome": "watch"})");
  // The network tries again 30 s after a failed load.
  EXPECT_TRUE(game.RunUntil([popup] { return popup->videoAdsButton->active_self(); }, 35 * 60));
}

}  // namespace
