/*
 * Drives the in-house ad network through a started game. Button data and messages enter the
 * QorvexaAds bridge, which turns them into button objects, events or log lines; the plugin above
 * it fills the interface with a native ad and returns the action for a tap. The badge tests work
 * on plain images and check which badge is picked and how it is drawn. Since messages and ad
 * answers arrive through queued work, the tests step frames before they look at results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Base64.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/HouseButtonPicture.h"
#include "platform/QorvexaNativeLibraryStandIn.h"
#include "services/QorvexaPlugin.h"
#include "services/ads/QorvexaAds.h"
#include "services/ads/QorvexaBadges.h"
#include "services/ads/QorvexaNetwork.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The maker's own network in the running game, over the native library's stand-in.
class QorvexaNativeTest : public ::testing::Test {
 protected:
  // The log echo is off from before the start until the destructor, because these tests provoke
  // errors on purpose.
  QorvexaNativeTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    ads = QorvexaPlugin::Instance()->GetGameObject()->get_component<QorvexaAds>();
  }
  ~QorvexaNativeTest() override { engine::Log::set_echo(true); }

  // Declared before the game, so it is built first and destroyed last and can collect lines from
  // the start onwards.
  gametest::LogLines log;
  GameDriver game;
  QorvexaAds* ads = nullptr;
};

TEST_F(QorvexaNativeTest, BadButtonDataIsLoggedAndOnlyAPictureThatDoesNotDecodeStillMakesAButton) {
  ASSERT_NE(ads, nullptr);
  int buttons = 0;
  std::shared_ptr<QorvexaButton> last;
  // The callback stays registered: it receives the library's own answer first and then the button
  // made from the last case below.
  ads->LoadButton([&](std::shared_ptr<QorvexaButton> button) {
    ++buttons;
    last = std::move(button);
  });
  game.Frames(2);  // the stand-in's own answer
  buttons = 0;
  struct Case {
    const char* data;
    const char* line;
    int buttons;
  };
  for (const Case& c :
       {Case{"[1]", "Error decode json", 0}, Case{"{", "Error decode json", 0},
        Case{R"({"image": "x"})", "ButtonText Parse Error", 0}, Case{R"({"text": "t"})", "ButtonImage Parse Error", 0},
        Case{R"({"text": "t", "image": "bm90IGEgcG5n"})", "ButtonImage Load Error", 1}}) {
    SCOPED_TRACE(c.data);
    // Several cases give the same line, so the check is for one more than before, not for a total.
    const std::size_t before = log.with(c.line).size();
    buttons = 0;
    ads->ButtonReceiver(c.data);
    EXPECT_EQ(log.with(c.line).size(), before + 1);
    EXPECT_EQ(buttons, c.buttons);
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Text, "t");
  // The texture holds an image without pixels instead of null, so code that shows the button can
  // reach the image.
  ASSERT_NE(last->Texture.image(), nullptr);
  EXPECT_TRUE(last->Texture.image()->empty());
}

TEST_F(QorvexaNativeTest, TheLibrarysMessagesReachTheBridgeByItsObjectsName) {
  int closed = 0;
  ads->OnAdClosed.add([&] { ++closed; });
  // Posted messages wait in a queue until frames run. The receiver is found by object name, so the
  // bridge's object must keep GAME_OBJECT_NAME.
  engine::MainThreadQueue::instance().post_message(QorvexaAds::GAME_OBJECT_NAME, "MessageHandler", "ad_closed");
  engine::MainThreadQueue::instance().post_message(QorvexaAds::GAME_OBJECT_NAME, "MessageHandler", "ad_opened");
  // An unknown method is reported by its method name, while the unknown payload above is reported
  // by the payload.
  engine::MainThreadQueue::instance().post_message(QorvexaAds::GAME_OBJECT_NAME, "Somewhere", "x");
  game.Frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(log.with("Unhandled message : ad_opened").size(), 1u);
  EXPECT_EQ(log.with("Unhandled message : Somewhere").size(), 1u);
}

TEST_F(QorvexaNativeTest, TheHouseInterstitialsCloseTellsTheBridge) {
  int closed = 0;
  ads->OnAdClosed.add([&] { ++closed; });
  ASSERT_TRUE(ads->isAdReady());
  ads->ShowAd();
  EXPECT_NE(game.Find("LocalAd"), nullptr);
  // No click is made: the ad closes itself within this time, and the close has to reach OnAdClosed
  // exactly once.
  game.Seconds(3.5);
  EXPECT_EQ(game.Find("LocalAd"), nullptr) << "headless, it closes when its close comes";
  EXPECT_EQ(closed, 1);
}

TEST_F(QorvexaNativeTest, TheNativeAdFillsTheWidgetsAndItsTapRunsTheLibrarysAction) {
  auto* root = engine::RectTransform::create("NativeSlot");
  auto* icon =
      engine::RectTransform::create("Icon", root->transform())->game_object()->add_component<engine::ui::Image>();
  auto* label = engine::RectTransform::create("Label", root->transform())->game_object()->add_component<engine::Text>();
  game.Frames(2);  // the first button came at the start
  // The call fills both widgets at once and returns the tap's action; nothing is run until the
  // caller invokes it.
  auto action = QorvexaPlugin::Instance()->ShowNativeOn(icon, label);
  ASSERT_TRUE(action);
  EXPECT_EQ(label->text, "More idle games");
  ASSERT_TRUE(icon->sprite.has_value());
  EXPECT_EQ(icon->sprite->texture.width(), 96);
  const int before = platform::QorvexaNativeLibraryStandIn::instance().ButtonActionsRun();
  action();
  EXPECT_EQ(platform::QorvexaNativeLibraryStandIn::instance().ButtonActionsRun(), before + 1);
  // Within the minimal rate the same ad stays.
  game.Frames(2);
  // Clearing the label makes a second write visible. It stays empty, so the repeated call returned
  // a usable action without filling the widgets again.
  label->text.clear();
  EXPECT_TRUE(QorvexaPlugin::Instance()->ShowNativeOn(icon, label));
  EXPECT_EQ(label->text, "");
}

TEST(QorvexaBadgeTest, TheBadgeFollowsTheScreenAndAPictureSmallerThanItIsClippedNotOverrun) {
  // The deciding number is the shorter side times the third argument: 540 x 185 = 99 900 takes the
  // smallest badge, and 540 x 186 = 100 440 the next. With 960 x 540 the shorter side is the
  // height, 540 x 370 = 199 800, so turning the screen does not change the choice.
  EXPECT_STREQ(QorvexaNetwork::BadgeFor(540, 960, 185), QorvexaBadges::IconWH480);     // 99 900
  EXPECT_STREQ(QorvexaNetwork::BadgeFor(540, 960, 186), QorvexaBadges::IconWH720);     // 100 440
  EXPECT_STREQ(QorvexaNetwork::BadgeFor(960, 540, 370), QorvexaBadges::IconWH720);     // 199 800
  EXPECT_STREQ(QorvexaNetwork::BadgeFor(1080, 1920, 186), QorvexaBadges::IconWH1024);  // 200 880
}

TEST_F(QorvexaNativeTest, TheBadgeIsStampedTopLeftAndClippedOnASmallPicture) {
  const engine::Rgba8 blue{0, 0, 255, 255};
  engine::Image large(200, 100, blue);
  QorvexaNetwork::StampBadge(large, 540, 960);  // 54 000: the smallest badge, 35 x 18
  EXPECT_NE(large.get_pixel(17, 9), blue) << "the badge's middle";
  // The badge covers x 0 to 34 and y 0 to 17, so x 40 lies to its right and y 30 below it.
  EXPECT_EQ(large.get_pixel(40, 9), blue);
  EXPECT_EQ(large.get_pixel(17, 30), blue);

  engine::Image tiny(10, 6, blue);
  // The 35 x 18 badge exceeds this 10 x 6 picture both ways; the picture must keep its size and
  // its 240 bytes.
  QorvexaNetwork::StampBadge(tiny, 540, 960);
  EXPECT_EQ(tiny.width(), 10);
  EXPECT_EQ(tiny.bytes().size(), 10u * 6u * 4u);
  auto badge = QorvexaAds::DecodePng(*engine::base64::decode(QorvexaBadges::IconWH480));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->width(), 35);
  EXPECT_EQ(badge->height(), 18);
  // The visible part is the badge's own top left corner, copied pixel for pixel and not scaled.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(tiny.get_pixel(x, y), badge->get_pixel(x, y));
}

}  // namespace
