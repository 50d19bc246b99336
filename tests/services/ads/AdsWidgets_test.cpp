/*
 * Checks the ad warning popup, the button that waits for a video and the close button of a shown
 * ad, all in a started game. The tests act as a player would, with clicks, keys and scripted taps,
 * let game time pass, and compare which callbacks were heard. Settings loaded by a test are shared
 * by the whole process, so the fixture clears them at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Config.h"
#include "engine/ui/RectTransform.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsWarningPopup.h"
#include "services/ads/WaitAdsButton.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class AdsWidgetsTest : public ::testing::Test {
 protected:
  AdsWidgetsTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~AdsWidgetsTest() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  void Setting(const std::string& json) { engine::Config::instance().load_text(json, "test settings"); }

  AdsWarningPopup* OpenWarning() {
    auto* popup = PopupSystem::Instance()->OpenPopup<AdsWarningPopup>();
    popup->SetCallbacks([this] { heard.push_back("confirm"); }, [this] { heard.push_back("cancel"); });
    // The popup is answered only once it accepts the back key, since one of the cases closes it
    // that way.
    game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }

  GameDriver game;
  std::vector<std::string> heard;
};

TEST_F(AdsWidgetsTest, TheWarningsWatchButtonConfirmsItsCancelAndTheBackKeyCancel) {
  struct Case {
    const char* answer;
    const char* heard;
  };
  for (const Case& c : {Case{"Watch", "confirm"}, Case{"Cancel", "cancel"}, Case{"back key", "cancel"}}) {
    SCOPED_TRACE(c.answer);
    heard.clear();
    OpenWarning();
    if (std::string(c.answer) == "back key")
      game.PressKey(engine::KeyCode::Escape);
    else
      ASSERT_TRUE(game.Click(game.InPopup<AdsWarningPopup>(c.answer)));
    // Gives the popup time to close, so that the check for its absence holds and the next case
    // opens a new one.
    game.Seconds(1);
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    EXPECT_EQ(game.Popup<AdsWarningPopup>(), nullptr);
  }
}

TEST_F(AdsWidgetsTest, TheWaitButtonTellsOnceWhenAVideoIsLoadedAndHides) {
  // A video that fails to show, and the reload after it gets no ad: the next one comes with the retry 30 s later.
  Setting(R"({"AdsScript": "fail nofill"})");
  QorvexaLocator::getPlugin()->ShowRewardedVideoAd({}, {});
  game.Step();
  ASSERT_FALSE(QorvexaLocator::getPlugin()->IsRewardedVideoLoaded());
  auto* rect = engine::RectTransform::create("Wait");
  auto* text = rect->game_object()->add_component<engine::Text>();
  auto* wait = rect->game_object()->add_component<WaitAdsButton>();
  wait->waitText = engine::Handle<engine::Text>(text);
  // Hidden at first, so that being active afterwards is the work of StartCheckAds().
  rect->game_object()->set_active(false);
  int loaded = 0;
  wait->OnAdsLoadedEvent.add([&] { ++loaded; });
  wait->OnAdsLoadedEvent.add([&] { ++loaded; });
  wait->StartCheckAds();
  EXPECT_TRUE(rect->game_object()->active_self());
  game.Seconds(0.6);
  EXPECT_EQ(text->get_text().rfind("Wait", 0), 0u) << text->get_text();
  // 0.6 + 28 = 28.6 s, still before the retry at 30 s.
  game.Seconds(28);
  EXPECT_EQ(loaded, 0);
  // Now 32.6 s have passed, so the retry has come and its load has had time to finish.
  game.Seconds(4);
  EXPECT_EQ(loaded, 2) << "both listeners, once";
  EXPECT_FALSE(rect->game_object()->active_self());
  // The listeners are dropped after the one report, so a later load cannot call them again.
  EXPECT_TRUE(wait->OnAdsLoadedEvent.empty());
}

// Headless, a script closes the ad where a player would: the overlay's close button at the top right.
TEST_F(AdsWidgetsTest, AnInputScriptTapsTheAdsCloseButton) {
  std::vector<std::string> rewardedHeard;
  QorvexaLocator::getPlugin()->ShowRewardedVideoAd([&] { rewardedHeard.push_back("reward"); },
                                                   [&] { rewardedHeard.push_back("close"); });
  const double now = engine::Time::time();
  // Script times are game times, not offsets, so the current time is added. The tap falls in the
  // middle of the two seconds that follow.
  game.PlayScript(std::to_string(now + 1) + " tap 485 905\n");
  game.Seconds(2);
  // Closed this early, the ad gives no reward.
  EXPECT_EQ(rewardedHeard, std::vector<std::string>{"close"});
}

}  // namespace
