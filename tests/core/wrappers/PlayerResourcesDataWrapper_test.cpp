/*
 * Exercises the player's money: coins in several currencies, diamonds, the diamond safe, piggy
 * banks and the lists of friends and receipts. A test fills the plain record first, and Make then
 * builds the wrapper, which repairs the record and takes the balances over. From there most
 * balance changes stay in the wrapper until RefreshSaveMoney copies them back, so tests look at
 * both sides. Events are collected in two lists and earnings in a statistics record, which shows
 * which operations are announced and which are counted. The selected currency is global state and
 * is reset around each test of the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/PlayerPlanetsData.h"
#include "core/data/PlayerStatisticData.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/planets/PlanetsDB.h"

namespace {

class MoneyTest : public gametest::GameTest {
 protected:
  MoneyTest() {
    CurrencyChangeController::Reset();
    // Earned and spent amounts are booked through this global wrapper, and the tests read them
    // from statisticsRecord.
    PlayerData::DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(statisticsRecord);
  }
  // Currency is static, so a test that selects another one would otherwise leave it to the tests
  // that follow.
  ~MoneyTest() override { CurrencyChangeController::Reset(); }

  // Fill record before calling this, because the balances are read at construction. A second call
  // replaces the wrapper, and references to the earlier one dangle. The added and removed lists
  // are not cleared.
  PlayerResourcesDataWrapper& Make() {
    wrapper = std::make_unique<PlayerResourcesDataWrapper>(record);
    wrapper->AddMoneyEvent.add([this](double count, TypeMoney kind) { added.push_back({count, kind}); });
    wrapper->RemoveMoneyEvent.add([this](double count, TypeMoney kind) { removed.push_back({count, kind}); });
    return *wrapper;
  }
  PlayerResourcesDataWrapper& WithBalances(double coins, uint64_t diamonds) {
    // One entry is enough, as loading pads the list to five currencies.
    record.SpecialMoney = {coins};
    record.Diamonds = diamonds;
    return Make();
  }

  struct Raised {
    double count;
    TypeMoney kind;
  };
  PlayerResourcesData record;
  PlayerStatisticData statisticsRecord;
  std::unique_ptr<PlayerResourcesDataWrapper> wrapper;
  std::vector<Raised> added, removed;
};

// Each row starts from its own balances, runs one operation and gives the expected answer and both
// balances afterwards. Operations that return nothing answer true so that they fit the same table.
TEST_F(MoneyTest, SpendingAndCreditEdgeCases) {
  struct Case {
    const char* name;
    double coins;
    uint64_t diamonds;
    std::function<bool(PlayerResourcesDataWrapper&)> act;
    bool result;
    double coinsAfter;
    uint64_t diamondsAfter;
  } cases[] = {
      {"negative credit is made positive", 10, 0,
       [](auto& w) {
         // The sign is dropped from the resulting balance, not from the amount: |10 - 30| = 20,
         // where adding 30 would have given 40.
         w.AddMoney(-30, TypeMoney::Coin);
         return true;
       },
       true, 20, 0},
      {"spend exactly all", 10, 0, [](auto& w) { return w.RemoveMoney(10, TypeMoney::Coin); }, true, 0, 0},
      {"a cent short", 9.99, 0, [](auto& w) { return w.RemoveMoney(10, TypeMoney::Coin); }, false, 9.99, 0},
      {"diamonds short", 0, 4, [](auto& w) { return w.RemoveMoney(5, TypeMoney::Diamond); }, false, 0, 4},
      {"diamonds spent", 0, 5, [](auto& w) { return w.RemoveMoney(5, TypeMoney::Diamond); }, true, 0, 0},
      {"free is never enough", 10, 10, [](auto& w) { return w.RemoveMoney(1, TypeMoney::Free); }, false, 10, 10},
      {"hard remove floors diamonds", 0, 20,
       [](auto& w) {
         w.HardRemoveMoney(50, TypeMoney::Diamond);
         return true;
       },
       true, 0, 0},
      {"hard remove floors coins", 30, 0, [](auto& w) { return w.RemoveMoney(50, TypeMoney::Coin, true, true); }, true,
       0, 0},
      // Mended: diamonds never go below zero, so no huge unsigned count is ever saved.
      {"negative diamond credit", 0, 10,
       [](auto& w) {
         // Diamonds differ from coins here: 10 - 30 ends at 0, not at 20.
         w.AddMoney(-30, TypeMoney::Diamond);
         return true;
       },
       true, 0, 0},
      // Mended: a NaN amount would poison the balance for ever; it reads as 0 instead.
      {"NaN coins", 10, 0,
       [](auto& w) {
         w.AddMoney(std::nan(""), TypeMoney::Coin);
         return true;
       },
       true, 0, 0},
      {"NaN diamonds", 0, 10,
       [](auto& w) {
         w.AddMoney(std::nan(""), TypeMoney::Diamond);
         return true;
       },
       true, 0, 0},
  };
  for (const auto& c : cases) {
    record = PlayerResourcesData{};
    auto& w = WithBalances(c.coins, c.diamonds);
    EXPECT_EQ(c.act(w), c.result) << c.name;
    EXPECT_NEAR(w.Coins(), c.coinsAfter, 1e-6) << c.name;
    EXPECT_EQ(w.Diamonds(), c.diamondsAfter) << c.name;
    // The balances so far exist only in the wrapper, so they must be copied back before the record
    // can be compared.
    w.RefreshSaveMoney();
    EXPECT_EQ(record.Diamonds, c.diamondsAfter) << c.name;
    EXPECT_FALSE(std::isnan(record.SpecialMoney[0])) << c.name;
  }
}

// The last argument forces the removal. Without it the same kind of money is refused, as the table
// above shows; with it the call succeeds, touches neither balance and still announces the amount.
TEST_F(MoneyTest, HardRemovingFreeMoneyAnswersTrueAndStillRaisesTheEvent) {
  auto& w = WithBalances(10, 10);
  EXPECT_TRUE(w.RemoveMoney(7, TypeMoney::Free, true, true));
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].count, 7);
  EXPECT_EQ(removed[0].kind, TypeMoney::Free);
  EXPECT_EQ(w.Coins(), 10);
  EXPECT_EQ(w.Diamonds(), 10u);
  w.AddMoney(3, TypeMoney::Free);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].kind, TypeMoney::Free);
}

// The third argument is the visual flag. Switched off, it silences the events and keeps diamonds
// out of the statistics, while coins are booked as usual.
TEST_F(MoneyTest, TheVisualFlagDecidesEventsAndDiamondStatisticsButNotCoinStatistics) {
  auto& w = WithBalances(100, 100);
  auto& s = statisticsRecord;

  w.AddMoney(5, TypeMoney::Diamond, false);
  EXPECT_EQ(s.EcCrystalDaily, 0);
  EXPECT_EQ(s.EcCrystalOverall, 0);
  w.AddMoney(5, TypeMoney::Coin, false);
  EXPECT_EQ(s.EcGoldDaily, 5);
  EXPECT_EQ(s.EcGoldOverall, 5);
  EXPECT_TRUE(w.RemoveMoney(4, TypeMoney::Coin, false));
  EXPECT_EQ(s.GoldSpentDaily, 4);
  EXPECT_TRUE(w.RemoveMoney(3, TypeMoney::Diamond, false));
  EXPECT_EQ(s.CrystalsSpentDaily, 0);
  w.HardRemoveMoney(2, TypeMoney::Diamond, false);
  EXPECT_EQ(s.CrystalsSpentDaily, 0);
  EXPECT_TRUE(added.empty());
  EXPECT_TRUE(removed.empty());
  // The silent calls did change the balance: 100 + 5 - 3 - 2 = 100.
  EXPECT_EQ(w.Diamonds(), 100u);

  w.AddMoney(6, TypeMoney::Diamond);
  EXPECT_EQ(s.EcCrystalDaily, 6);
  EXPECT_EQ(s.EcCrystalOverall, 6);
  EXPECT_TRUE(w.RemoveMoney(1, TypeMoney::Diamond));
  w.HardRemoveMoney(2, TypeMoney::Diamond);
  // Both ways of removing are booked: 1 from the plain spending and 2 from the hard one.
  EXPECT_EQ(s.CrystalsSpentDaily, 3);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(removed.size(), 2u);
  // A failed spending raises nothing.
  EXPECT_FALSE(w.RemoveMoney(1e9, TypeMoney::Coin));
  EXPECT_EQ(removed.size(), 2u);
}

TEST_F(MoneyTest, CoinsFollowTheCurrentCurrencyAndPlanetIncomeItsPlanetsCurrency) {
  PlanetsDB& db = PlanetsDB::Current();
  // The planet database is shared by the whole run, so its list is copied here and put back at the
  // end.
  const auto savedPlanets = db.Planets;
  PlanetData bugPlanet;
  // The id equals the index the planet gets when it is appended.
  bugPlanet.Id = static_cast<int32_t>(db.Planets.size());
  bugPlanet.PlanetCurrency = TypeCoins::Bug;
  db.Planets.push_back(bugPlanet);
  PlayerPlanetsData planets;
  planets.CreateNewPlanetItem(0, TypeRace::Simple, false);
  planets.CreateNewPlanetItem(bugPlanet.Id, TypeRace::Bugs, false);
  PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planets);

  record.SpecialMoney = {100, 0, 50};
  auto& w = Make();
  // The currency number is the index into SpecialMoney: Ocean is 2 and selects the 50.
  CurrencyChangeController::Currency = static_cast<int32_t>(TypeCoins::Ocean);
  EXPECT_EQ(w.Coins(), 50);
  w.AddMoney(10, TypeMoney::Coin);
  // The balance is now 50 + 10 = 60, so 60 can be paid and 61 cannot.
  EXPECT_TRUE(w.IsEnoughtMoneyForRemove(60, TypeMoney::Coin));
  EXPECT_FALSE(w.IsEnoughtMoneyForRemove(61, TypeMoney::Coin));
  EXPECT_EQ(w.GetCoins(TypeCoins::Default), 100);

  // The second argument is a position in the player's own planet list, where entry 1 is the Bug
  // planet. The coins go to that planet's currency although Ocean is selected.
  w.AddCoinsToPlanet(-7, 1);  // income is made positive too
  w.AddCoinsToPlanet(3, 0);
  w.AddCoinsToPlanet(1000, 5);  // no such list index: nothing
  EXPECT_EQ(w.GetCoins(TypeCoins::Bug), 7);
  EXPECT_EQ(w.GetCoins(TypeCoins::Default), 103);
  EXPECT_TRUE(added.size() == 1u && statisticsRecord.EcGoldOverall == 10);  // income counts nowhere

  // The piggy bank follows the active planet and not the selected currency, which is still Ocean.
  planets.IdActivePlanet = bugPlanet.Id;
  ASSERT_NE(w.MoneyBox(), nullptr);
  EXPECT_EQ(w.MoneyBox()->TypeCoins, TypeCoins::Bug);
  EXPECT_EQ(w.GetMoneyBox(0)->TypeCoins, TypeCoins::Default);
  EXPECT_EQ(w.GetMoneyBox(9999), nullptr);

  // The planets wrapper works on the local record above, so it has to go before that record leaves
  // scope.
  PlayerData::DataPlanets.reset();
  db.Planets = savedPlanets;
}

TEST_F(MoneyTest, TheDiamondSafeIsWorthThreeAndAHalfEachFractionDropped) {
  record.Diamonds = 5;
  auto& w = Make();
  w.AddDiamondsInSafe(3);
  // Three in the safe are worth 3 x 3.5 = 10.5, shown as 10. They stay apart from the spendable 5
  // until the safe is emptied.
  EXPECT_EQ(w.DiamondsInSafe(), 10u);
  EXPECT_EQ(w.Diamonds(), 5u);
  // Emptying the safe updates the record without a RefreshSaveMoney call. It raises no event and
  // books no earnings, unlike a visible AddMoney.
  w.GetDiamondFromSave();
  EXPECT_EQ(w.DiamondsInSafe(), 0u);
  EXPECT_EQ(record.Diamonds, 15u);  // 5 + 10.5, written at once
  EXPECT_EQ(record.DiamondsInSafe, 0u);
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(statisticsRecord.EcCrystalOverall, 0);
}

TEST_F(MoneyTest, TheRecordIsStaleUntilRefreshSaveMoney) {
  record.SpecialMoney = {1, 2, 3, 4, 5};
  record.Diamonds = 9;
  auto& w = Make();
  w.AddMoney(10, TypeMoney::Coin);
  w.AddMoney(1, TypeMoney::Diamond);
  // Each 2.7 counts as 2, which makes 4; dropping the fraction only from the sum 5.4 would make 5.
  w.SpendForUpgrades(2.7, TypeMoney::Diamond);
  w.SpendForUpgrades(2.7, TypeMoney::Diamond);
  w.SpendForUpgrades(12.5, TypeMoney::Coin);
  // Free money goes into neither total, as the 4 diamonds and 12.5 coins below show.
  w.SpendForUpgrades(99, TypeMoney::Free);
  EXPECT_EQ(record.SpecialMoney[0], 1);
  EXPECT_EQ(record.Diamonds, 9u);
  EXPECT_EQ(w.SpendedDiamondsForUpgrades(), 4u);  // each fraction dropped as it is added
  w.RefreshSaveMoney();
  // Only the selected currency moved, from 1 to 11; the other four come back as they were loaded.
  EXPECT_EQ(record.SpecialMoney, (std::vector<double>{11, 2, 3, 4, 5}));
  EXPECT_EQ(record.Diamonds, 10u);
  EXPECT_EQ(record.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades, 4u);
  EXPECT_EQ(record.SpendedResourcesForUpgrades.SpendMoneyForUpgrades, 12.5);

  // The reset reaches the record at once, without another refresh.
  w.ResetSpendedMoneyForUpdates();
  EXPECT_EQ(record.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades, 0u);
  EXPECT_EQ(record.SpendedResourcesForUpgrades.SpendMoneyForUpgrades, 0);
  EXPECT_EQ(w.SpendedCoinsForUpgrades(), 0);
}

// Construction moves legacy Money into the first currency only when the list has no coins entry
// yet. With {7} present, the 500 stays where it was. Minus infinity also becomes the largest
// positive value, not the smallest.
TEST_F(MoneyTest, LoadingRepairsOldRecords) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double max = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    double money;
    std::vector<double> special;
    std::vector<double> coinsAfter;
    double moneyAfter;
  } cases[] = {
      {"legacy coins move into the default currency", 500, {}, {500, 0, 0, 0, 0}, 0},
      {"a short list is padded", 0, {1, 2}, {1, 2, 0, 0, 0}, 0},
      {"existing default coins win over legacy coins", 500, {7}, {7, 0, 0, 0, 0}, 500},
      {"negative legacy coins are dropped", -20, {}, {0, 0, 0, 0, 0}, 0},
      {"infinite balances become the largest finite", 0, {inf, -inf, 3}, {max, max, 3, 0, 0}, 0},
      {"infinite legacy coins too", inf, {}, {max, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    record = PlayerResourcesData{};
    record.Money = c.money;
    record.SpecialMoney = c.special;
    auto& w = Make();
    // Money is already repaired by the constructor, whereas the coin list is compared only after
    // the refresh.
    EXPECT_EQ(record.Money, c.moneyAfter) << c.name;
    w.RefreshSaveMoney();
    EXPECT_EQ(record.SpecialMoney, c.coinsAfter) << c.name;
  }

  record = PlayerResourcesData{};
  // A counter of 0 is lifted to 1. The record holds the next id to hand out, so after 1 and 2 it
  // stands at 3.
  record.CatUniqIdCounter = 0;
  auto& w = Make();
  EXPECT_EQ(w.GetNewUniqueIdOfCat(), 1);
  EXPECT_EQ(w.GetNewUniqueIdOfCat(), 2);
  EXPECT_EQ(record.CatUniqIdCounter, 3);
}

TEST_F(MoneyTest, PiggyBanksArePaddedToOnePerCurrency) {
  record.MoneyBox.CoinsInMoneyBox = 42;  // the legacy bank becomes the first
  // The list is completed in the record itself during construction. Position equals currency
  // number, which the loop below relies on.
  Make();
  ASSERT_EQ(record.MoneyBoxes.size(), 5u);
  EXPECT_EQ(record.MoneyBoxes[0]->CoinsInMoneyBox, 42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wrapper->GetMoneyBoxes()[i]->TypeCoins, static_cast<TypeCoins>(i));

  record = PlayerResourcesData{};
  // A list of two keeps its banks with their coins and gets the three missing currencies appended
  // in order.
  record.MoneyBoxes = {std::make_shared<MoneyBoxData>(TypeCoins::Default),
                       std::make_shared<MoneyBoxData>(TypeCoins::Bug)};
  record.MoneyBoxes[1]->CoinsInMoneyBox = 8;
  Make();
  ASSERT_EQ(record.MoneyBoxes.size(), 5u);
  EXPECT_EQ(record.MoneyBoxes[1]->CoinsInMoneyBox, 8);
  EXPECT_EQ(record.MoneyBoxes[2]->TypeCoins, TypeCoins::Ocean);
  EXPECT_EQ(record.MoneyBoxes[4]->TypeCoins, TypeCoins::Avian);
}

// Doubling applies to positive amounts only. With it on, -5 is added as it is and the empty box
// ends at -5; with it off, the result stops at 0.
TEST(MoneyBoxDataWrapper, DoublingAndFilling) {
  struct Case {
    bool x2;
    double add;
    double after;
  } cases[] = {{true, 100, 200}, {true, -5, -5}, {false, -5, 0}, {false, 100, 100}};
  for (const auto& c : cases) {
    auto data = std::make_shared<MoneyBoxData>(TypeCoins::Ocean);
    data->X2IsUsed = c.x2;
    MoneyBoxDataWrapper box(data);
    box.AddCoins(c.add);
    EXPECT_EQ(box.GetCoinsInMoneyBox(), c.after) << c.x2 << " " << c.add;
  }
  auto data = std::make_shared<MoneyBoxData>(TypeCoins::Bug);
  MoneyBoxDataWrapper box(data);
  box.AddCoins(30);
  box.AddTimeOfWorking(-4);
  // The negative time before leaves no trace: the total is 60, not 56.
  box.AddTimeOfWorking(60);
  // Turning doubling on also doubles what is already inside, so 30 becomes 60.
  box.UseX2();
  EXPECT_EQ(box.GetCoinsInMoneyBox(), 60);
  EXPECT_TRUE(box.IsX2Used());
  EXPECT_EQ(box.GetTimeOfWorkingMoneyBox(), 60);
  // Clearing also takes the doubling flag away. The checks read data directly because the wrapper
  // writes through to the shared object.
  box.ClearMoneyBox();
  EXPECT_EQ(data->CoinsInMoneyBox, 0);
  EXPECT_EQ(data->TimeOfWorkingMoneyBox, 0);
  EXPECT_FALSE(data->X2IsUsed);
}

TEST_F(MoneyTest, FriendsReceiptsAndMissionFriendsAreKeptOnce) {
  auto& w = Make();
  w.AddFriend("a");
  w.AddFriend("a");
  w.AddFriend("b");
  EXPECT_EQ(w.GetNumberOfFriends(), 2);
  EXPECT_FALSE(w.HasReciept("r1"));
  w.AddReceipt("r1");
  EXPECT_TRUE(w.HasReciept("r1"));
  // Mission friends are kept only while a mission is set, so the same call has an effect only
  // after SetCurrentMissionData.
  w.AddFriendToMission("x");  // no mission running: nothing
  EXPECT_FALSE(w.DoesMissionFriendsContain("x"));
  w.SetCurrentMissionData(std::make_shared<MissionData>());
  w.AddFriendToMission("x");
  EXPECT_TRUE(w.DoesMissionFriendsContain("x"));
}

}  // namespace
