#include <fstream>

#include "GameRun.h"
#include "platform/PendingPurchasesFile.h"

namespace gamerun {
namespace {

class PurchaseRunTest : public GameRunTest {
 protected:
  PurchaseRunTest() : GameRunTest("purchase-run") {}
  uint64_t StoredDiamonds() {
    nlohmann::json data = StoredRecord(folder, "Data");
    return data.is_object() ? data["ResourcesData"]["Diamonds"].get<uint64_t>() : 0;
  }
  std::size_t Pending() {
    return platform::PendingPurchasesFile(folder / "purchases" / "pending.json").Data().Transactions.size();
  }
};

TEST_F(PurchaseRunTest, AGameKilledBetweenBuyAndGrantGetsThePurchaseOnceAtTheNextStart) {
  ASSERT_EQ(RunGame(folder, 3).exitCode, 0) << "a first game and its save";
  const uint64_t before = StoredDiamonds();
  ASSERT_GT(before, 0u);

  const GameRun killed =
      RunGame(folder, 5, {}, ScriptedBuy(folder, R"({"PurchaseScript": "success", "PurchaseKillAfterKeeping": true})"));
  ASSERT_EQ(killed.exitCode, -1) << killed.log;
  EXPECT_EQ(Pending(), 1u);
  EXPECT_EQ(StoredDiamonds(), before) << "not granted yet";

  const GameRun next = RunGame(folder, 3);
  ASSERT_EQ(next.exitCode, 0);
  EXPECT_EQ(StoredDiamonds(), before + 20);
  EXPECT_EQ(Pending(), 0u);

  ASSERT_EQ(RunGame(folder, 3).exitCode, 0);
  EXPECT_EQ(StoredDiamonds(), before + 20) << "granted once";
}

}  // namespace
}  // namespace gamerun
