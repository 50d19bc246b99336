// The region-bubble indicator: its badge or recharge timer, and what a tap on it does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "board/BubbleIndicatorSprites.h"
#include "board/GoldBubbleIndicator.h"
#include "board/RegionBubbleServices.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/SpaceAndDiamondBubbles.h"
#include "core/planets/PlanetCapsulesDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using boardtest::BoardTest;

// The present for these tests, in seconds. Recharge ends are given from it, so kNow + 3600 is one
// hour ahead.
constexpr double kNow = 100000;

// Sets up region 1 of planet 0 with a creature of id 6 and a full charge of bubbles, then records
// what a tap asks the rest of the game to show. Recharge() stands for the tap in these tests.
class RegionBubblesTest : public BoardTest {
 protected:
  RegionBubblesTest() {
    StartBoard();
    // Asked again at each call, so a test can take the video away midway by changing the flag.
    RegionBubbleServices::Set({.IsRewardedVideoLoaded = [this] { return videoLoaded; }});
    BoardEvents::FreeCreatureOfferedEvent.add(this, [this](int region, std::function<void(int)> action) {
      freeCreature.push_back(region);
      // Kept so that a test can call it later, as the end of a rewarded video would.
      reward = std::move(action);
    });
    BoardEvents::RegionBubbleRechargingEvent.add(this, [this](int region, bool canSkip) {
      info.push_back({region, canSkip});
    });
    BoardEvents::NoRoomForCreatureEvent.add(this, [this](int id) { noRoom.push_back(id); });
    Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
    Planet()
        .PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::CapsuleRegion2)
        ->SetAsBought();
    Planet().SetIdCurrentRegion(1);
    // The clock has to be set before the two updates, since the recharge is judged against it.
    SetNow(kNow);
    Tick();  // recharged
    Tick();  // and the indicator shows region 1
  }
  // These handlers capture the fixture and must not outlive it.
  ~RegionBubblesTest() override {
    RegionBubbleServices::Set({});
    BoardEvents::NoRoomForCreatureEvent.remove_all_of(this);
    BoardEvents::FreeCreatureOfferedEvent.remove_all_of(this);
    BoardEvents::RegionBubbleRechargingEvent.remove_all_of(this);
  }

  GoldBubbleIndicator& Indicator() { return *game->bubbleIndicator; }
  static PlanetCapsulesDataWrapper& Bubbles() { return *Planet().PlanetCapsuleData; }

  bool videoLoaded = true;
  std::vector<int> noRoom;
  std::vector<int> freeCreature;
  struct Info {
    int region;
    bool canSkip;
  };
  std::vector<Info> info;
  std::function<void(int)> reward;
};

TEST_F(RegionBubblesTest, AChargedRegionShowsItsCountAndARechargingOneItsTimer) {
  const int charge = Bubbles().GetBubblesLeft(1);
  ASSERT_GT(charge, 0);
  EXPECT_TRUE(Indicator().IsReady());
  EXPECT_TRUE(Indicator().badgeGameObject->active_self());
  EXPECT_FALSE(Indicator().timerGameObject->active_self());
  EXPECT_EQ(Indicator().countText->text, std::to_string(charge));
  EXPECT_FLOAT_EQ(Indicator().filledCapsule->fill_amount, 1.f);

  // The last bubble starts the 4 h recharge.
  Indicator().SetValues(kNow + 3600, 14400, 0, charge);
  EXPECT_FALSE(Indicator().IsReady());
  EXPECT_TRUE(Indicator().timerGameObject->active_self());
  EXPECT_FALSE(Indicator().badgeGameObject->active_self());
  // 3600 of 14400 s are still to go, so three quarters are filled: 1 - 3600 / 14400 = 0.75.
  EXPECT_FLOAT_EQ(Indicator().filledCapsule->fill_amount, 0.75f);
  // Looks only for the one hour left and leaves the rest of the time format open.
  EXPECT_NE(Indicator().timerText->text.find("01"), std::string::npos) << Indicator().timerText->text;
}

TEST_F(RegionBubblesTest, AReadyIndicatorInAFullRegionOpensTheNoRoomPopupAndKeepsTheBubble) {
  // Sixteen creatures fill region 1, so a bubble would have nowhere to put its creature.
  for (int i = 0; i < 16; ++i)
    Field().Cretures.push_back(std::make_shared<CreatureItem>(6, 1, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  const int charge = Bubbles().GetBubblesLeft(1);
  Indicator().Recharge();
  // The popup is told which creature had no room. The charge and the capsules stay as they were,
  // so the bubble can be used once there is space.
  EXPECT_EQ(noRoom, std::vector<int>{6});
  EXPECT_EQ(Bubbles().GetBubblesLeft(1), charge);
  EXPECT_TRUE(Bubbles().GetCapsules(1).empty());
}

TEST_F(RegionBubblesTest, InTheExperimentAnEmptyIndicatorOffersAFreeCreatureThenTheInfoByTheInvertedFlag) {
  ASSERT_TRUE(ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond)) << "a new player takes part";
  // Down to the last bubble, then a normal tap uses it.
  while (Bubbles().GetBubblesLeft(1) > 1) Bubbles().AddNewCapsule(1, {});
  // Counted after the loop, which has already added capsules of its own.
  const std::size_t before = Bubbles().GetCapsules(1).size();
  Indicator().Recharge();
  EXPECT_EQ(Bubbles().GetCapsules(1).size(), before + 1) << "released as a capsule of region 1";
  EXPECT_TRUE(SpaceAndDiamondBubbles::CanGetCreatureFromBubble(0, 1));
  // The indicator takes in the empty charge only at an update.
  Tick();
  ASSERT_FALSE(Indicator().IsReady()) << "recharging";

  // The starting value is not assumed; the later checks compare with it and so hold for either
  // one.
  const bool skipBefore = SpaceAndDiamondBubbles::CanSkipBubbleTimer(0, 1);
  // The first tap on an empty indicator uses up the single free creature and flips the skip flag.
  // Later taps find no free creature and open the info instead.
  Indicator().Recharge();
  ASSERT_EQ(freeCreature, std::vector<int>{1});
  EXPECT_FALSE(SpaceAndDiamondBubbles::CanGetCreatureFromBubble(0, 1));
  EXPECT_EQ(SpaceAndDiamondBubbles::CanSkipBubbleTimer(0, 1), !skipBefore) << "inverted";
  ASSERT_TRUE(reward);
  // The offer alone releases nothing; the capsule appears when the callback runs. Together with
  // the one from the normal tap that makes before + 2.
  reward(1);
  EXPECT_EQ(Bubbles().GetCapsules(1).size(), before + 2) << "the reward releases a creature as a tap would";

  Indicator().Recharge();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].region, 1);
  EXPECT_EQ(info[0].canSkip, !skipBefore);
  Indicator().Recharge();
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1].canSkip, !skipBefore) << "the flag flips only with a free creature";

  videoLoaded = false;
  // The free creature is given back, so the missing video is the only thing that can stop the
  // offer. The info must then refuse the skip as well.
  SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(true, 0, 1);
  Indicator().Recharge();
  EXPECT_EQ(freeCreature.size(), 1u) << "no video, no free creature";
  ASSERT_EQ(info.size(), 3u);
  EXPECT_FALSE(info[2].canSkip);
}

// The pictures are counted from region 1, so region 2 takes index 1, which is two.png. Regions 0
// and 4 lie outside the three pictures and leave the image alone.
TEST_F(RegionBubblesTest, TheSpritesFollowTheRegionFromRegionTwoOn) {
  auto* object = engine::GameObject::create("Sprites");
  auto* sprites = object->add_component<BubbleIndicatorSprites>();
  auto* image = object->add_component<engine::ui::Image>();
  sprites->bubbleImage = engine::Handle<engine::ui::Image>(image);
  for (const char* path : {"one.png", "two.png", "three.png"})
    sprites->bubbleSprites.push_back(engine::Sprite::create(engine::Texture::from_path(path)));
  sprites->SetRegion(1);
  // The image starts without a sprite, so any assignment would show here.
  EXPECT_FALSE(image->sprite) << "region 1's pictures are the scene's own";
  sprites->SetRegion(0);
  sprites->SetRegion(4);
  EXPECT_FALSE(image->sprite);
  sprites->SetRegion(2);
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->texture.path(), "two.png");
  // Once region 2 has replaced the picture, going back to region 1 has to set its own again.
  sprites->SetRegion(1);
  EXPECT_EQ(image->sprite->texture.path(), "one.png");
}

}  // namespace
