/*
 * Runs a started game through simulated seconds and checks when the pacing component allows an
 * interstitial. The component counts a timer down from its current delay; at zero the ready state
 * is set, and showing a paced ad or resetting the timer starts the wait again. Two models differ
 * in how resets and watched videos change that delay. The tests steer it through the saved video
 * ad data and read it back through the component and its static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "kit/GuiServices.h"
#include "services/AdsBehaviour.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class AdsBehaviourTest : public ::testing::Test {
 protected:
  AdsBehaviourTest() {
    engine::Log::set_echo(false);
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow. The pacing component is looked up after the start, and a test that reads it
    // relies on the start having created it.
    EXPECT_TRUE(game.StartGame());
    pacing = AdsBehaviour::Current();
  }
  ~AdsBehaviourTest() override { engine::Log::set_echo(true); }
  static PlayerVideoAdsDataWrapper& VideoAds() { return *PlayerData::DataVideoAds; }
  void Model(bool newModel) {
    VideoAds().SetNewInterstitialModelEnabled(newModel);
    // The cool-down stands still until this flag is set, so without it neither model would ever
    // become ready.
    VideoAds().SetSeenInterstitialNormaly(true);
  }

  GameDriver game;
  AdsBehaviour* pacing = nullptr;
};

TEST_F(AdsBehaviourTest, TheCoolDownRunsOnlyOnceThePlayerSeesInterstitialsRegularly) {
  ASSERT_NE(pacing, nullptr);
  EXPECT_FALSE(VideoAds().SeenInterstitialNormaly()) << "a new player";
  // Ten seconds more than the full delay, yet the timer still reads 120 because it has not begun
  // to run.
  game.Seconds(130);
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());
  EXPECT_FLOAT_EQ(pacing->NowTimer(), 120);
  VideoAds().SetSeenInterstitialNormaly(true);
  // From 120 this leaves 1 s; the next 1.5 s pass the end, and the timer stops at 0 instead of
  // going negative.
  game.Seconds(119);
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());
  game.Seconds(1.5);
  EXPECT_TRUE(AdsBehaviour::CanShowInterstitial());
  EXPECT_EQ(pacing->NowTimer(), 0);
}

TEST_F(AdsBehaviourTest, TheNewModelShortensAfterInterstitialsAndLengthensAfterVideos) {
  Model(true);
  std::vector<float> delays;
  // Each reset takes 10 s off the delay before restarting the timer: the first gives 110, the
  // sixth reaches the minimum of 60, and the seventh stays there.
  for (int i = 0; i < 7; ++i) {
    AdsBehaviour::ResetTimer();
    delays.push_back(pacing->NowTimer());
  }
  EXPECT_EQ(delays, (std::vector<float>{110, 100, 90, 80, 70, 60, 60}));
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());

  // A counted video (what every placement's completion does) adds 10 s and leaves at least 30 s.
  game.Seconds(45);
  // 60 - 45 = 15 s are left. The video then raises the delay from 60 to 70 and lifts the timer to
  // 30, because 15 is below the minimum wait.
  ASSERT_NEAR(pacing->NowTimer(), 15, 0.1);
  VideoAds().CountShowedAd(TypeAdWarning::Mission);
  EXPECT_FLOAT_EQ(pacing->CurrentDelay(), 70);
  EXPECT_FLOAT_EQ(pacing->NowTimer(), 30);
  game.Seconds(31);
  ASSERT_TRUE(AdsBehaviour::CanShowInterstitial());
  AdsBehaviour::RewardWatchedHandler();
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial()) << "a video clears the ready state";
  EXPECT_FLOAT_EQ(pacing->NowTimer(), 30);
  // The call above made the delay 80. Twenty more steps of 10 would give 280, so the cap of 180
  // applies, while the timer is not added to and stays at 30.
  for (int i = 0; i < 20; ++i) AdsBehaviour::RewardWatchedHandler();
  EXPECT_FLOAT_EQ(pacing->CurrentDelay(), 180) << "up to the maximum";
  EXPECT_FLOAT_EQ(pacing->NowTimer(), 30) << "a longer cool-down left is kept";
}

TEST_F(AdsBehaviourTest, TheOldModelAlwaysWaits120sAndVideosNeverDelay) {
  Model(false);
  for (int i = 0; i < 3; ++i) {
    AdsBehaviour::ResetTimer();
    EXPECT_FLOAT_EQ(pacing->NowTimer(), 120);
  }
  game.Seconds(121);
  ASSERT_TRUE(AdsBehaviour::CanShowInterstitial());
  VideoAds().CountShowedAd(TypeAdWarning::Mission);
  EXPECT_TRUE(AdsBehaviour::CanShowInterstitial());
  EXPECT_EQ(pacing->NowTimer(), 0);
  EXPECT_FLOAT_EQ(pacing->CurrentDelay(), 120);
}

TEST_F(AdsBehaviourTest, NoAdsOrATutorialKeepsTheReadyStateUntilAPacedSpotShowsOne) {
  Model(false);
  game.Seconds(121);
  ASSERT_TRUE(AdsBehaviour::CanShowInterstitial());
  // An ad has to be loaded first, or the refusals below could come from having nothing to show.
  game.RunUntil([] { return GuiServices::IsInterstitialLoaded(); }, 180);
  PlayerData::DataResources->SetNoAds(true);
  EXPECT_FALSE(GuiServices::TryShowPacedInterstitial());
  PlayerData::DataResources->SetNoAds(false);
  TutorialState::SetTutorialActiveQuery([] { return true; });
  EXPECT_FALSE(GuiServices::TryShowPacedInterstitial());
  EXPECT_TRUE(AdsBehaviour::CanShowInterstitial()) << "still ready";
  // An empty function takes the query away again; it is static and would otherwise keep blocking
  // ads, here and in later tests.
  TutorialState::SetTutorialActiveQuery({});
  EXPECT_TRUE(GuiServices::TryShowPacedInterstitial());
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());
  EXPECT_FLOAT_EQ(pacing->NowTimer(), 120);
}

TEST_F(AdsBehaviourTest, EachStartDrawsTheModelAgainWhileTheSessionIsStill0) {
  PlayerData::DataStatistic->GetData().Session = 0;
  int newModels = 0;
  for (int i = 0; i < 40; ++i) {
    pacing->Init();
    newModels += VideoAds().NewInterstitialModelEnabled() ? 1 : 0;
  }
  // Wide bounds for a random draw: an even one averages 20 of 40, so a result outside 6 to 34
  // would be very rare.
  EXPECT_GT(newModels, 5);
  EXPECT_LT(newModels, 35);
  // From session 1 on, Init must leave the stored choice alone, whichever one the last draw made.
  PlayerData::DataStatistic->GetData().Session = 1;
  const bool kept = VideoAds().NewInterstitialModelEnabled();
  for (int i = 0; i < 10; ++i) {
    pacing->Init();
    EXPECT_EQ(VideoAds().NewInterstitialModelEnabled(), kept);
  }
}

TEST_F(AdsBehaviourTest, TheStaticsDoNothingWithoutAPacingComponent) {
  engine::Object::destroy(pacing);
  // The destroyed component is gone after this step, so the fixture's pointer must not be used
  // from here on.
  game.Step();
  EXPECT_EQ(AdsBehaviour::Current(), nullptr);
  AdsBehaviour::ResetTimer();
  AdsBehaviour::RewardWatchedHandler();
  VideoAds().CountShowedAd(TypeAdWarning::Mission);
  EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());
}

}  // namespace
