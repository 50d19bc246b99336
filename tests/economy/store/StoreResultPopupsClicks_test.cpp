/*
 * Taps through the windows around a store purchase in a whole running game and checks what the
 * player is left with. A test opens a popup directly or by a top bar counter, lets game time pass
 * with Seconds, taps an object found by its name and asks the driver whether the popup is still
 * there. The waits are part of the checks: a query made too early would meet a popup that is still
 * opening, changing or closing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/PlayerData.h"
#include "economy/store/NoCoinsPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/TakeRewardsPopup.h"
#include "kit/art/ArtList.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class StoreResultPopupsClicks : public ::testing::Test {
 protected:
  // A fatal ASSERT cannot stand in a constructor, so a failed start is recorded here and the test
  // body still runs.
  StoreResultPopupsClicks() { EXPECT_TRUE(game.StartGame()); }
  GameDriver game;
};

TEST_F(StoreResultPopupsClicks, TheNoCoinsPopupRunsTheOpenersActionAndCloses) {
  NoCoinsPopup* popup = NoCoinsPopup::Open();
  ASSERT_NE(popup, nullptr);
  int yes = 0;
  popup->YesEvent.add([&] { ++yes; });
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(game.InPopup<NoCoinsPopup>("Ok")));
  game.Seconds(0.5);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(game.Popup<NoCoinsPopup>(), nullptr);
}

TEST_F(StoreResultPopupsClicks, TheRewardsListShowsOneRewardAfterTheOtherAndClosesAfterTheLast) {
  std::vector<RewardItem> rewards{{ArtList::GetSprite("ui/currency/coin"), "+100"},
                                  {ArtList::GetSprite("ui/currency/diamond"), "+2"},
                                  {ArtList::GetSprite("ui/icons/capsule"), "+1"}};
  TakeRewardsPopup* popup = TakeRewardsPopup::Open(rewards);
  ASSERT_NE(popup, nullptr);
  game.Seconds(0.5);
  EXPECT_EQ(popup->rewardText->text, "+100");
  engine::GameObject* next = game.InPopup<TakeRewardsPopup>("Next");
  ASSERT_TRUE(game.Click(next));
  EXPECT_TRUE(popup->IsChanging());
  // Tapped with no time in between, so the change from +100 to +2 is still on. Click reports the
  // tap as delivered; only the index, 1 and not 2, shows that it had no effect.
  ASSERT_TRUE(game.Click(next)) << "a tap during the change";
  EXPECT_EQ(popup->CurrentIndex(), 1) << "the tap during the change is ignored";
  game.Seconds(0.7);
  EXPECT_FALSE(popup->IsChanging());
  EXPECT_EQ(popup->rewardText->text, "+2");
  EXPECT_FLOAT_EQ(popup->rewardText->color.a, 1);
  EXPECT_FLOAT_EQ(popup->rewardImage->transform()->local_scale().x, 1);
  ASSERT_TRUE(game.Click(next));
  game.Seconds(0.7);
  EXPECT_EQ(popup->rewardText->text, "+1");
  ASSERT_TRUE(game.Click(next));
  game.Seconds(0.5);
  EXPECT_EQ(game.Popup<TakeRewardsPopup>(), nullptr) << "the last reward closes it";

  TakeRewardsPopup::Open({rewards[0]});
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(game.InPopup<TakeRewardsPopup>("Next")));
  game.Seconds(0.5);
  EXPECT_EQ(game.Popup<TakeRewardsPopup>(), nullptr) << "a list of one closes at the first tap";
}

TEST_F(StoreResultPopupsClicks, TheTopBarCountersOpenTheStoreAtTheirSection) {
  struct Case {
    const char* counter;
    bool boostersUnlocked;
    // Scroll position expected after opening: 0 for coins, 1 for diamonds while the boosters are
    // locked, DiamondsPosition once they are unlocked.
    float pos;
  } cases[] = {{"TopBar/Coins", false, 0},
               {"TopBar/Diamonds", false, 1},
               {"TopBar/Diamonds", true, StoreDiamondPopup::DiamondsPosition}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counter) + (c.boostersUnlocked ? " boosters" : ""));
    // Nothing here locks the boosters again, so a row that needs them locked has to come before
    // this one.
    if (c.boostersUnlocked) PlayerData::DataProgress->UnlockBoosters();
    ASSERT_TRUE(game.Click(game.Find(c.counter)));
    game.Seconds(1);
    StoreDiamondPopup* store = game.Popup<StoreDiamondPopup>();
    ASSERT_NE(store, nullptr);
    EXPECT_FLOAT_EQ(store->pos, c.pos);
    EXPECT_NEAR(store->scroller->vertical_normalized_position(), c.pos, 0.011);
    ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("Close")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<StoreDiamondPopup>(), nullptr);
  }
}

}  // namespace
