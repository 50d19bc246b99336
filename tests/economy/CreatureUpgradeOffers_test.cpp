// The offers to upgrade a new creature for a video: which creatures they reach, and the popup as a player uses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/ConversionButton.h"
#include "board/GameController.h"
#include "board/RotationAnimation.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/SpaceAndDiamondHelper.h"
#include "economy/UpgradeCreatureController.h"
#include "economy/UpgradeCreaturePopup.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"
#include "tutorial/TutorialController.h"

namespace {

using gametest::GameDriver;

using gametest::Planet;

// Fixture that starts a real game for each test and leaves the currently shown planet ready for
// creatures. The tests open creatures through the progress data, put one on the board with
// NewCreature, then ask the offer code about it or drive its popup, letting game time pass through
// the GameDriver.
class CreatureUpgradeOffers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ad setting is loaded before the game starts, so it is already in place when the ad
    // plugin comes up.
    engine::Config::instance().load_text(R"({"adsOutcome": "watch"})");
    ASSERT_TRUE(game.StartGame());
    // The popup test expects the video button at once and no waiting button, which needs a
    // rewarded video to be loaded beforehand.
    ASSERT_TRUE(game.RunUntil([] { return QorvexaLocator::getPlugin()->IsRewardedVideoLoaded(); }, 600));
  }
  // The config is a process-wide singleton, so it is emptied here to keep the ad setting out of
  // later tests. This body runs before the game member is destroyed.
  ~CreatureUpgradeOffers() override { engine::Config::instance().clear(); }

  // Quietly: no new-creature popups, no interstitial they would arm.
  static void OpenCreatures(int count) {
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // The loop begins at the number already opened, so count is a total and not an increment:
    // asking again for the same or a lower count adds nothing. The region comes from id / 6, which
    // puts ids 0 to 5 in region 0 and 6 to 11 in region 1.
    for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  }
  static Cat* NewCreature(int id) { return GameController::Instance()->CreateCat(id, {0, 0, 0}, false, -1); }
  // Counts the entries with this id in the saved planet data, each match adding 1. Checked beside
  // Cat::GetId, it shows that the board and the save agree after an upgrade or a refusal.
  static int SavedCreaturesOf(int id) {
    int count = 0;
    for (const auto& item : Planet().GetData().PlanetResourceData.Cretures) count += item->Id == id;
    return count;
  }

  GameDriver game;
};

TEST_F(CreatureUpgradeOffers, TheChanceOfferReachesOnlyCreaturesBelowTheTwoHighestOpenedOnTheRegionOnScreen) {
  ASSERT_TRUE(SpaceAndDiamondHelper::IsExperimentActive()) << "a new player joins the experiment";
  struct Case {
    const char* what;
    // Total number of opened creatures the case needs, reached by adding to what the cases before
    // it opened.
    int opened;
    int id;
    bool offered;
  } cases[] = {
      {"four opened creatures are too few", 4, 1, false},
      {"below the two highest of five", 5, 3, true},
      {"the second highest is never offered", 5, 4, false},
      {"a creature of region 1 while region 0 shows", 12, 7, false},
  };
  // The cases share one game and opened creatures are never taken back, so they must stay sorted
  // by a rising opened count: 4, 5, 5, 12. The second 5 opens nothing new.
  for (const Case& c : cases) {
    OpenCreatures(c.opened);
    Cat* creature = NewCreature(c.id);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(SpaceAndDiamondHelper::CanOffer(creature), c.offered) << c.what;
  }
  EXPECT_FALSE(SpaceAndDiamondHelper::CanOffer(nullptr));
  // Creature 3 was accepted above with five opened, so it is used again here to tie the refusal to
  // the running scenario.
  TutorialController::Instance()->SetActiveScenario(TypeTutorialScenario::Merge);
  EXPECT_FALSE(SpaceAndDiamondHelper::CanOffer(NewCreature(3))) << "not while a tutorial scenario runs";
  // The controller is reached through a shared instance, so the scenario is put back to None
  // before the test ends.
  TutorialController::Instance()->SetActiveScenario(TypeTutorialScenario::None);
}

TEST_F(CreatureUpgradeOffers, TheMarkWaitsForTheStartAndItsTimersAndThenHoldsTheNextOneBack) {
  OpenCreatures(8);
  Cat* creature = NewCreature(2);
  ASSERT_NE(creature, nullptr);
  EXPECT_FALSE(UpgradeCreatureController::CanMark(creature)) << "not in the first 85 s";
  // One second past the 85 s start delay, so the same creature that was just refused can now be
  // marked.
  game.Seconds(86);
  ASSERT_TRUE(UpgradeCreatureController::CanMark(creature));
  EXPECT_FALSE(UpgradeCreatureController::CanMark(NewCreature(6))) << "creature 6 belongs to region 1";

  UpgradeCreatureController::ShowUpgradeCreatureButton(creature);
  EXPECT_TRUE(creature->IsReadyForUpgrade());
  ASSERT_TRUE(creature->rotationGlowUpgradeCatAnimation);
  engine::Transform& glow = *creature->rotationGlowUpgradeCatAnimation->transform();
  EXPECT_TRUE(glow.game_object()->active_in_hierarchy());
  game.Seconds(1.5);
  // One turn in six seconds is 60 degrees per second, so 1.5 s gives 90. The tolerance of 3
  // degrees equals 0.05 s of turning.
  EXPECT_NEAR(glow.local_euler_angles().z, 90, 3) << "the glow behind it turns once in six seconds";
  ITimeController& time = TimeController::Instance();
  auto pause = time.GetTimer(TypeTimer::UpgradeCreature);
  auto chest = time.GetTimer(TypeTimer::UpgradeCreatureAndChestDelay);
  ASSERT_NE(pause, nullptr);
  ASSERT_NE(chest, nullptr);
  // End minus start is the full length of the timer, so the 1.5 s that already passed do not
  // matter. The pause is checked as a range of 60 to 120 s, while the chest delay below must be
  // exactly 60 s.
  const double length = pause->TimeEnd - pause->TimeStart;
  EXPECT_GE(length, 60);
  EXPECT_LE(length, 120);
  EXPECT_DOUBLE_EQ(chest->TimeEnd - chest->TimeStart, 60);
  // A fresh creature is asked, so the refusal cannot come from a mark it already carries.
  EXPECT_FALSE(UpgradeCreatureController::CanMark(NewCreature(2))) << "the next mark waits for its pause";
}

TEST_F(CreatureUpgradeOffers, TheMarkAndItsGlowWobbleWhileOfferedAndRestAtTheirSceneScale) {
  OpenCreatures(8);
  Cat* creature = NewCreature(2);
  ASSERT_NE(creature, nullptr);
  ASSERT_TRUE(creature->upgradeCatAnimation);
  ASSERT_TRUE(creature->sizeGlowUpgradeCatAnimation);
  ConversionButton* wobbles[] = {creature->upgradeCatAnimation.get(), creature->sizeGlowUpgradeCatAnimation.get()};
  // The wobbles must be disabled until an offer is made, since an enabled one changes the scale of
  // its object.
  for (ConversionButton* wobble : wobbles) EXPECT_FALSE(wobble->enabled()) << "no offer yet";
  game.Seconds(86);
  UpgradeCreatureController::ShowUpgradeCreatureButton(creature);
  ASSERT_TRUE(creature->IsReadyForUpgrade());
  for (ConversionButton* wobble : wobbles) {
    EXPECT_TRUE(wobble->enabled());
    // No frame has run since the mark was shown, so the scale has not moved yet. This is the
    // resting value that the pause below must bring back.
    EXPECT_EQ(wobble->transform()->local_scale(), (engine::Vector3{1, 1, 1})) << "still the scene's scale";
  }
  // A second of game time: each swings round 1.05 by up to 0.05.
  float low[2] = {10, 10}, high[2] = {0, 0};
  // The start values lie outside the swing, so the first frame replaces both. The swing runs from
  // 1.00 to 1.10, a span of 0.10; asking for more than 0.08 allows for frames that miss the exact
  // ends, and 1.101 leaves room for float rounding.
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    for (int i = 0; i < 2; ++i) {
      low[i] = std::min(low[i], wobbles[i]->transform()->local_scale().y);
      high[i] = std::max(high[i], wobbles[i]->transform()->local_scale().y);
    }
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(high[i] - low[i], 0.08f) << i;
    EXPECT_LE(high[i], 1.101f) << i;
  }
  gametest::KeepShot(game.Screenshot(), "upgrade-creature-mark.png");
  // Pausing has to return the scale to 1 by the next frame, not freeze it at the size it had
  // reached.
  for (ConversionButton* wobble : wobbles) wobble->SetPause(true);
  game.Step();
  for (ConversionButton* wobble : wobbles) EXPECT_EQ(wobble->transform()->local_scale(), (engine::Vector3{1, 1, 1}));
  for (ConversionButton* wobble : wobbles) wobble->SetPause(false);

  // Withdrawing the offer must stop both wobbles and the turning glow and also hide the mark's
  // sprite.
  creature->SetCanUpgradeCreature(false);
  for (ConversionButton* wobble : wobbles) EXPECT_FALSE(wobble->enabled());
  EXPECT_FALSE(creature->rotationGlowUpgradeCatAnimation->enabled());
  EXPECT_FALSE(creature->upgradeSprite->game_object()->active_self());
}

TEST_F(CreatureUpgradeOffers, NoMarkWhileTheRewardChestFlies) {
  OpenCreatures(8);
  game.Seconds(86);
  Cat* creature = NewCreature(2);
  // Checked before the flight so that the refusal after Fly can only be due to the chest. No game
  // time passes in between, and ResetChest lifts the block at once.
  ASSERT_TRUE(UpgradeCreatureController::CanMark(creature));
  VAChestGameObject* chest = VAChestGameObject::Instance();
  ASSERT_NE(chest, nullptr);
  chest->Fly();
  EXPECT_FALSE(UpgradeCreatureController::CanMark(creature));
  chest->ResetChest();
  EXPECT_TRUE(UpgradeCreatureController::CanMark(creature));
}

TEST_F(CreatureUpgradeOffers, AWatchedVideoTurnsTheCreatureIntoTheNextOneAndTheResultClosesTheOffer) {
  OpenCreatures(8);
  Cat* creature = NewCreature(2);
  ASSERT_NE(creature, nullptr);
  bool closed = false;
  // The callback reports the end of the whole offer. It is checked last, after the result has been
  // dismissed and the popup is gone.
  UpgradeCreaturePopup::Open(*creature, [&] { closed = true; });
  game.Seconds(0.6);
  UpgradeCreaturePopup* popup = game.Popup<UpgradeCreaturePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->videoAdsButton->active_self());
  EXPECT_FALSE(popup->waitAdsButton->game_object()->active_self());
  gametest::KeepShot(game.Screenshot(), "upgrade-creature-offer.png");

  ASSERT_TRUE(game.Click(game.InPopup<UpgradeCreaturePopup>("MainRegion/Video")));
  game.Seconds(0.5);
  // The upgrade changes the id of the same Cat object from 2 to 3, so the pointer taken before the
  // video is still the one to check. The save must follow: no entry with id 2 and one with id 3.
  EXPECT_EQ(creature->GetId(), 3) << "the creature on the board grew";
  EXPECT_EQ(SavedCreaturesOf(2), 0);
  EXPECT_EQ(SavedCreaturesOf(3), 1);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(PlayerData::DataStatistic->IsTypeAdWarningShowed(TypeAdWarning::UpgradeNewCreature));
  EXPECT_TRUE(popup->rewardRegion->active_self());
  EXPECT_FALSE(popup->IsFinished()) << "the new creature is still growing";
  // This click comes too early on purpose: the button can be clicked, but the popup has to stay
  // until the growth animation ends.
  ASSERT_TRUE(game.Click(game.InPopup<UpgradeCreaturePopup>("RewardRegion/Ok")));
  game.Seconds(0.2);
  EXPECT_EQ(game.Popup<UpgradeCreaturePopup>(), popup) << "the result closes only once it has grown";
  // Waits the full animation length on top of the time already spent, so the animation is surely
  // over and the image has its final scale of 1 and the final background colour.
  game.Seconds(UpgradeCreaturePopup::RewardAnimationSeconds);
  ASSERT_TRUE(popup->IsFinished());
  EXPECT_FLOAT_EQ(popup->rewardImage->transform()->local_scale().x, 1);
  EXPECT_EQ(popup->backGround->color, UpgradeCreaturePopup::bgRewardColor);
  gametest::KeepShot(game.Screenshot(), "upgrade-creature-done.png");

  ASSERT_TRUE(game.Click(game.InPopup<UpgradeCreaturePopup>("RewardRegion/Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<UpgradeCreaturePopup>(), nullptr);
  EXPECT_TRUE(closed);
}

TEST_F(CreatureUpgradeOffers, ClosingTheOfferLeavesTheCreatureAsItWas) {
  OpenCreatures(8);
  Cat* creature = NewCreature(2);
  ASSERT_NE(creature, nullptr);
  // An empty callback is passed, so closing must also work when nobody waits for the result.
  UpgradeCreaturePopup::Open(*creature, {});
  game.Seconds(0.6);
  ASSERT_TRUE(game.Click(game.InPopup<UpgradeCreaturePopup>("MainRegion/No")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<UpgradeCreaturePopup>(), nullptr);
  EXPECT_EQ(creature->GetId(), 2);
  // Putting the creature on the board also saved it, so one entry with id 2 must remain after the
  // refusal.
  EXPECT_EQ(SavedCreaturesOf(2), 1);
}

}  // namespace
