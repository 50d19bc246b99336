#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardEvents.h"
#include "engine/core/GameObject.h"

namespace {

using boardtest::BoardTest;

// What the board's start and its purchases ask of the layers above, recorded in order.
class GameStartTest : public BoardTest {
 protected:
  GameStartTest() {
    BoardServices::Answers answers;
    answers.InitializeComics = [this] { calls.push_back("comics state"); };
    answers.ShowComicsPage = [this](int page) { calls.push_back("comics page " + std::to_string(page)); };
    answers.ListenToPurchases = [this](BoardServices::PurchaseHandler handler) -> std::function<void()> {
      purchases = std::move(handler);
      return [this] { purchases = nullptr; };
    };
    answers.OpenStrangeChestPopup = [this] { calls.push_back("strange chest"); };
    BoardServices::Set(std::move(answers));
    BoardEvents::UpdateNoticeDueEvent.add(this, [this] { calls.push_back("update notice"); });
    BoardEvents::GoodsBoughtEvent.add(this, [this](int count, TypeMoney typeMoney, const std::string& id,
                                                   std::function<void()> closed) {
      calls.push_back("goods " + std::to_string(count) + " " + std::to_string(static_cast<int>(typeMoney)) + " " + id);
      goodsClosed = std::move(closed);
    });
  }
  ~GameStartTest() override {
    BoardEvents::UpdateNoticeDueEvent.remove_all_of(this);
    BoardEvents::GoodsBoughtEvent.remove_all_of(this);
  }

  std::vector<std::string> calls;
  BoardServices::PurchaseHandler purchases;
  std::function<void()> goodsClosed;
};

TEST_F(GameStartTest, ANewSaveNeverGetsTheUpdateNoticeAndTheComicsComeAroundTheStart) {
  ASSERT_EQ(PlayerData::GetCountSaves(), 0u);
  StartBoard();
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().IsUpdatePopupShowedVersion1p2);
  EXPECT_EQ(calls, (std::vector<std::string>{"comics state", "comics page 0"}));
}

TEST_F(GameStartTest, AnOlderSaveThatHasNotSeenTheNoticeGetsItOnce) {
  PlayerData::GetSaveManager()->SaveData->SaveCount = 3;
  StartBoard();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "update notice");
}

TEST_F(GameStartTest, BoughtDiamondsAndTheStrangeChestShowTheirGoodsCoinsShowNothing) {
  StartBoard();
  ASSERT_TRUE(purchases) << "the board listens to the store once it has started";
  calls.clear();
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
    goodsClosed = nullptr;
    purchases(c.count, c.typeMoney, c.id);
    EXPECT_EQ(calls, c.expected) << c.id;
    if (goodsClosed) goodsClosed();
    EXPECT_EQ(!calls.empty() && calls.back() == "strange chest", c.chestAfterClose) << c.id;
  }
  engine::GameObject::destroy_immediate(game->game_object());
  EXPECT_FALSE(purchases) << "a destroyed board stops listening";
}

}  // namespace
