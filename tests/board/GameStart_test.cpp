/*
 * Records in order what the board announces through BoardEvents when it starts and when a purchase
 * completes. The fixture subscribes before the board starts and turns each event into a line of
 * text in one shared list, so a test can compare a whole sequence at once. The purchase test then
 * calls the board's purchase handler directly and itself runs the callback that came with the
 * goods event, as the closing window would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "engine/core/GameObject.h"

namespace {

using boardtest::BoardTest;

// What the board's start and its purchases tell the layers above, recorded in order.
class GameStartTest : public BoardTest {
 protected:
  // Subscribing in the constructor comes before the test body calls StartBoard, so nothing
  // announced during the start is missed. The fixture's address is the key for removing the
  // handlers again.
  GameStartTest() {
    BoardEvents::ComicsStateDueEvent.add(this, [this] { calls.push_back("comics state"); });
    BoardEvents::ComicsPageDueEvent.add(this,
                                        [this](int page) { calls.push_back("comics page " + std::to_string(page)); });
    BoardEvents::WaitingForPurchasesEvent.add(this, [this] { calls.push_back("waiting for purchases"); });
    BoardEvents::StrangeChestGoodsClosedEvent.add(this, [this] { calls.push_back("strange chest"); });
    BoardEvents::UpdateNoticeDueEvent.add(this, [this] { calls.push_back("update notice"); });
    BoardEvents::GoodsBoughtEvent.add(this, [this](int count, TypeMoney typeMoney, const std::string& id,
                                                   std::function<void()> closed) {
      // The currency is written as its enum number: 80 diamonds become "goods 80 2 diamonds_80".
      calls.push_back("goods " + std::to_string(count) + " " + std::to_string(static_cast<int>(typeMoney)) + " " + id);
      // Kept and not run, so the test chooses the moment at which the window closes.
      goodsClosed = std::move(closed);
    });
  }
  // The events outlive the fixture, and a handler left behind would write into a destroyed list.
  ~GameStartTest() override {
    BoardEvents::ComicsStateDueEvent.remove_all_of(this);
    BoardEvents::ComicsPageDueEvent.remove_all_of(this);
    BoardEvents::WaitingForPurchasesEvent.remove_all_of(this);
    BoardEvents::StrangeChestGoodsClosedEvent.remove_all_of(this);
    BoardEvents::UpdateNoticeDueEvent.remove_all_of(this);
    BoardEvents::GoodsBoughtEvent.remove_all_of(this);
  }

  std::vector<std::string> calls;
  std::function<void()> goodsClosed;
};

TEST_F(GameStartTest, ANewSaveNeverGetsTheUpdateNoticeAndTheComicsComeAroundTheStart) {
  ASSERT_EQ(PlayerData::GetCountSaves(), 0u);
  StartBoard();
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2);
  EXPECT_EQ(calls, (std::vector<std::string>{"waiting for purchases", "comics state", "comics page 0"}));
}

TEST_F(GameStartTest, AnOlderSaveThatHasNotSeenTheNoticeGetsItOnce) {
  // Set before StartBoard, because the start itself decides about the notice.
  PlayerData::GetSaveManager()->SaveData->SaveCount = 3;
  StartBoard();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "update notice");
}

TEST_F(GameStartTest, BoughtDiamondsAndTheStrangeChestShowTheirGoodsCoinsShowNothing) {
  StartBoard();
  ASSERT_EQ(std::count(calls.begin(), calls.end(), "waiting for purchases"), 1)
      << "the board waits for the store's purchases once it has started";
  calls.clear();
  // The chest is paid in coins like the last row, yet it has a goods window, so the product id
  // decides there and not the currency.
  struct Case {
    int count;
    TypeMoney typeMoney;
    std::string id;
    std::vector<std::string> expected;
    bool chestAfterClose;
  } cases[] = {
      {1,
       TypeMoney::Coin,
       GameController::StrangeChestProductId,
       {"goods 1 1 com.vontaro.glimmora.strangechest"},
       true},
      {80, TypeMoney::Diamond, "diamonds_80", {"goods 80 2 diamonds_80"}, false},
      {5000, TypeMoney::Coin, "coins_5000", {}, false},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Without this a row that brings no goods window would run the callback of the row before it.
    goodsClosed = nullptr;
    game->PurchaseCompliteHandler(c.count, c.typeMoney, c.id);
    EXPECT_EQ(calls, c.expected) << c.id;
    if (goodsClosed) goodsClosed();
    // The coins row leaves the list empty, and back() on an empty vector is undefined, hence the
    // check first.
    EXPECT_EQ(!calls.empty() && calls.back() == "strange chest", c.chestAfterClose) << c.id;
  }
}

}  // namespace
