/*
 * Checks the shipped coin offers and the mega tap against the code that serves them. The offers
 * are looked up by id, and ids at either end of the range must give null. The mega tap runs only
 * as long as a timer in TimeController does, so its test steers it through that timer.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/BuyingCoinsDataBase.h"
#include "economy/MegaTapController.h"

namespace {

TEST(BuyingCoinsDataBase, TheShippedOffersLoadInTheirOrder) {
  const BuyingCoinsDataBase& db = BuyingCoinsDataBase::Current();
  ASSERT_EQ(db.All.size(), 3u);
  float minutes = 0;
  for (int id = 0; id < 3; ++id) {
    const BuyingCoinsDBItem* offer = db.GetBuyingCoinsItem(id);
    ASSERT_NE(offer, nullptr);
    EXPECT_GT(offer->Minuts, minutes) << "bigger offers come later";
    EXPECT_GT(offer->Price, 0);
    EXPECT_FALSE(offer->ShopNameKey.empty());
    minutes = offer->Minuts;
  }
  EXPECT_EQ(db.GetBuyingCoinsItem(3), nullptr);
  EXPECT_EQ(db.GetBuyingCoinsItem(-1), nullptr);
}

class MegaTapControllerTest : public gametest::GameTest {
 protected:
  MegaTapControllerTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    // A fixed synced time, set before a test creates its timer.
    TimeController::Instance().HardSetSyncTime(5000);
  }
};

TEST_F(MegaTapControllerTest, ItRunsWithItsSavedTimerAndForgetsItOnceDone) {
  MegaTapController::LoadTimer();
  EXPECT_FALSE(MegaTapController::IsActive()) << "no timer, no mega tap";

  auto timer = TimeController::Instance().CreateTimer(TypeTimer::MegaTapTimer, 60);
  ASSERT_NE(timer, nullptr);
  MegaTapController::LoadTimer();
  EXPECT_TRUE(MegaTapController::IsActive());

  // Set by hand instead of waiting out the 60 s. The IsActive call below is what notices it and
  // drops the timer, so it has to come before GetTimer is checked.
  timer->IsDone = true;
  EXPECT_FALSE(MegaTapController::IsActive());
  EXPECT_EQ(TimeController::Instance().GetTimer(TypeTimer::MegaTapTimer), nullptr) << "the done timer is destroyed";
}

}  // namespace
