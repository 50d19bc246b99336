// The upgrades shop as a player reaches it: the menu's button, the rows, the buy buttons, the double-income video.
#include <gtest/gtest.h>

#include <string>

#include "board/IndicatorProgress.h"
#include "board/MutagenController.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "economy/MoneyVisual.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/UpgradeShopElement.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/store/NoCoinsPopup.h"
#include "engine/core/Log.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/helpers/ButtonSwitcher.h"
#include "kit/popups/DoubleCoinsPopup.h"
#include "screens/GuiController.h"
#include "screens/hud/MagnetController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;
using gametest::KeepShot;
using T = TypeImprovement;

// Only the value matters to the effect text, so the price is a plain 0 coins.
ImprovementLevelInfo Level(float value) { return {value, 0, TypeMoney::Coin}; }

struct EffectCase {
  T type;
  float current;
  float next;  // < 0: the last level
  std::string expected;
};

TEST(UpgradeShopEffectTextTest, ShowsNowAndNextOrTheLastValueAlone) {
  // The cases cover the units and the rounding. Capsule time is computed: value 9 gives 10 - 1 *
  // 10 / 10 = 9 s, value 3 gives 10 - 7 = 3 s. Hours keep one decimal, and 6.25 lies exactly half
  // way, so 6.3 fixes that it rounds up. Capsule regions show whole numbers: 7.6 becomes 8.
  const EffectCase cases[] = {
      // Capsule interval D - (10 - Value) * D / 10 with D = 10 s.
      {T::CreatingCapsuleTime, 10, 9, "10s -> 9s"},
      {T::CreatingCapsuleTime, 3, -1, "3s"},
      {T::AutoCollectCoins, 2, 2.5f, "2h -> 2.5h"},
      {T::AutoCollectCoins, 6.25f, -1, "6.3h"},
      {T::MergeScale, 5, 10, "5% -> 10%"},
      {T::Magnet, 60, 50, "60s -> 50s"},
      {T::AutoBurstBubble, 8, -1, "8s"},
      {T::Mutagen, 300, 270, "300s -> 270s"},
      {T::CapsuleRegion2, 3, 4, "3 -> 4"},
      {T::CapsuleRegion3, 7.6f, -1, "8"},
  };
  for (const EffectCase& c : cases) {
    // Next is built even from a negative value, but then a null pointer is passed in its place;
    // null is how EffectText learns that there is no further level.
    const ImprovementLevelInfo current = Level(c.current), next = Level(c.next);
    EXPECT_EQ(UpgradeShopElement::EffectText(c.type, current, c.next < 0 ? nullptr : &next, 10), c.expected)
        << static_cast<int>(c.type) << " at " << c.current;
  }
  // A 12 s planet: 12 - 1 * 12 / 10.
  const ImprovementLevelInfo nine = Level(9);
  EXPECT_EQ(UpgradeShopElement::EffectText(T::CreatingCapsuleTime, nine, nullptr, 12), "10.8s");
}

TEST(UpgradeShopEffectTextTest, StartLevelShowsTheNextValueOrOneMoreAtTheLastLevel) {
  const ImprovementLevelInfo three = Level(3), four = Level(4);
  // The word is looked up and not spelled out, so the test does not depend on the language loaded.
  const std::string level = Localizator::Translate("level");
  EXPECT_EQ(UpgradeShopElement::EffectText(T::StartCatLevel, three, &four, 10), level + " 4");
  EXPECT_EQ(UpgradeShopElement::EffectText(T::StartCatLevel, four, nullptr, 10), level + " 5");
}

TEST(UpgradeShopBadgeTest, CountsLevelsOneAtATimeAndStopsAtTheFirstOutOfReach) {
  // Capsule speed levels 3, 4 and 5 cost 150 000, 500 000 and 1 500 000 on planet 0.
  const auto price = [](const ImprovementLevelInfo& level) { return static_cast<double>(level.Price); };
  // Each level is held against the full balance, with nothing taken off for the levels before it.
  // From level 3, 600 000 coins cover 150 000 and then 500 000, though together they cost 650 000;
  // the count stops at level 5 with its 1 500 000.
  struct Case {
    double coins;
    int from;
    int expected;
  } cases[] = {
      {600000, 3, 2},  // each of levels 3 and 4, though not both together
      {149999, 3, 0},  // not even the first
      {1e12, 3, 6},    // every level up to the last (8)
      {1e12, 9, 0},    // past the last level
      {600000, 0, 5},  // level 0 is free, then 15 000, 50 000, 150 000, 500 000
  };
  for (const Case& c : cases) {
    // The balance is asked for by kind of money, since levels may cost coins or diamonds. Here it
    // is the same amount for either.
    const auto balance = [&c](TypeMoney) { return c.coins; };
    EXPECT_EQ(UpgradeShopElement::CountAffordableLevels(T::CreatingCapsuleTime, c.from, 8, price, balance), c.expected)
        << c.coins << " from " << c.from;
  }
}

// A running game far enough on for the shop: seven creatures and a region change, with the kinds a test names
// unlocked and merged enough.
class UpgradeShopClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // The seventh creature has id 6 and so falls into region 6 / 6 = 1, the first one there.
    for (int id = progress.GetNumberOpenedCreatures(); id < 7; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    PlayerData::DataStatistic->SetCountChangeRegions(1);
    // Every kind listed starts locked, so the rows in the shop are those a test unlocks itself,
    // and a missing row can be checked for.
    for (T type : ImprovementsController_kinds()) Record(type).SetIsAccessible(false);
  }
  // A list kept by hand. A kind that is not in it keeps the access a new game gives it, and could
  // put a row in the shop that no test asked for.
  static std::vector<T> ImprovementsController_kinds() {
    return {T::CreatingCapsuleTime, T::AutoCollectCoins, T::StartCatLevel,  T::MergeScale,     T::Magnet,
            T::AutoBurstBubble,     T::Mutagen,          T::CapsuleRegion2, T::CapsuleRegion3, T::CapsuleRegion4};
  }
  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  ImprovementDataItemWrapper& Record(T type) {
    return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
  }
  // A row needs both: access, and enough merges. With access alone the kind stays out of the shop,
  // as AutoCollectCoins does in the first test below.
  void Unlock(T type) {
    Record(type).SetIsAccessible(true);
    Record(type).GetData().mergesBeforeActivating = 3;
  }
  // Both calls pass false and raise no money event. The balance is therefore set before the shop
  // opens; rows already on screen would notice it only at their next refresh.
  void SetCoins(double coins) {
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    money.HardRemoveMoney(money.Coins(), TypeMoney::Coin, false);
    money.AddMoney(coins, TypeMoney::Coin, false);
  }
  void SetDiamonds(double diamonds) {
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    // Diamonds are counted in whole numbers while the money calls take a double, hence the cast.
    money.HardRemoveMoney(static_cast<double>(money.Diamonds()), TypeMoney::Diamond, false);
    money.AddMoney(diamonds, TypeMoney::Diamond, false);
  }
  // The menu's button, then the shop's opening.
  UpgradeShopPopup* OpenByTheMenu() {
    // The tests change access and balance directly in the data, so the menu is refreshed and given
    // a frame before its button is looked for.
    GuiController::Instance()->Refresh(false);
    game.Step();
    // Null tells the caller that the button could not be clicked. A shop that fails to open also
    // comes back as null, so one ASSERT_NE covers both.
    if (!game.Click(game.Find("MainMenuButtons/Upgrades"))) return nullptr;
    game.Seconds(0.8);
    return game.Popup<UpgradeShopPopup>();
  }
  // Rows are found by name: "Magnet" leads to "Row Magnet/Buy" inside the open shop.
  engine::GameObject* BuyButton(const char* kind) {
    return game.InPopup<UpgradeShopPopup>(std::string("Row ") + kind + "/Buy");
  }
  // A kind without a row gives null and not a failure, so the tests use it to show that a row is
  // absent as well.
  UpgradeShopElement* Row(const char* kind) {
    engine::GameObject* row = game.InPopup<UpgradeShopPopup>(std::string("Row ") + kind);
    return row ? row->get_component<UpgradeShopElement>() : nullptr;
  }
  // Past the tap guard.
  void Tap(engine::GameObject* button) {
    ASSERT_TRUE(game.Click(button));
    // Twice the 0.1 s during which a second tap is ignored, so Taps made one after the other all
    // count.
    game.Seconds(0.2);
  }

  GameDriver game;
};

TEST_F(UpgradeShopClicks, RowsShowTheUnlockedAllowedKindsWithTheirPriceAndBadge) {
  Unlock(T::CreatingCapsuleTime);
  Unlock(T::Magnet);
  Record(T::AutoCollectCoins).SetIsAccessible(true);  // unlocked but merged too little: no row
  SetCoins(600000);
  UpgradeShopPopup* shop = OpenByTheMenu();
  ASSERT_NE(shop, nullptr) << "the menu's button opens the shop";
  EXPECT_EQ(PlayerData::DataStatistic->CountOpenedUpgradeShop(), 1);
  ASSERT_NE(Row("CreatingCapsuleTime"), nullptr);
  ASSERT_NE(Row("Magnet"), nullptr);
  EXPECT_EQ(Row("AutoCollectCoins"), nullptr);
  EXPECT_EQ(Row("Mutagen"), nullptr);

  UpgradeShopElement* capsule = Row("CreatingCapsuleTime");
  EXPECT_EQ(capsule->infoUpgradeText->text, "10s -> 9s") << "bought from the start: now and next";
  // Level 0 comes with the game for this kind, so the price shown is that of level 1.
  EXPECT_EQ(capsule->improvementBuyButton->valueMoney->text, GameHelper::FormatPrice(15000.0, false));
  EXPECT_TRUE(capsule->information->active_self());
  // One fewer than the 5 that the badge test counts from level 0 with the same coins, because the
  // free level 0 is already owned here.
  EXPECT_EQ(capsule->informationText->text, "4") << "15 000, 50 000, 150 000 and 500 000 one at a time";
  UpgradeShopElement* magnet = Row("Magnet");
  // Until its first purchase a kind has no present value to show, so the row says it is not bought
  // and takes the description meant for that state.
  EXPECT_EQ(magnet->infoUpgradeText->text, Localizator::Translate("notBought"));
  EXPECT_EQ(magnet->descriptionUpgradeText->text, Localizator::Translate("Magnet_Before"));
  EXPECT_EQ(UpgradeShopPopup::HasSeenNotifications, 2);
  // Both rows are in view: seen, their marks on their way out.
  EXPECT_TRUE(Record(T::Magnet).IsShowed());
  EXPECT_TRUE(Record(T::CreatingCapsuleTime).IsShowed());
  KeepShot(game.Screenshot(), "upgrades-shop.png");
}

TEST_F(UpgradeShopClicks, TheFirstPurchaseBuysLevelZeroTheSecondLevelOneAndCapsuleSpeedStartsAtOne) {
  Unlock(T::CreatingCapsuleTime);
  Unlock(T::Magnet);
  // Enough for all three purchases: 400 000 + 1 000 000 + 15 000 = 1 415 000. A refusal for lack
  // of coins cannot disturb the levels.
  SetCoins(2000000);
  ASSERT_NE(OpenByTheMenu(), nullptr);

  Tap(BuyButton("Magnet"));
  EXPECT_TRUE(Record(T::Magnet).IsBoughtForUsing());
  EXPECT_EQ(Record(T::Magnet).Level(), 0) << "the first purchase buys level 0";
  EXPECT_EQ(Record(T::Magnet).TimesBought(), 1);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 2000000 - 400000.0);
  EXPECT_EQ(Row("Magnet")->infoUpgradeText->text, "60s -> 50s");

  Tap(BuyButton("Magnet"));
  EXPECT_EQ(Record(T::Magnet).Level(), 1);
  // Level 1 costs 1 000 000 on top of the 400 000 for level 0; the balance is checked against the
  // running total.
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 2000000 - 1400000.0);

  Tap(BuyButton("CreatingCapsuleTime"));
  EXPECT_EQ(Record(T::CreatingCapsuleTime).Level(), 1) << "bought from the start: its first purchase is level 1";
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 2000000 - 1415000.0);
  // Two Magnet levels and one capsule level. Both counters go by purchases, not by kinds.
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfBoughtImprovements, 3);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().UpgradesPurchasedDaily, 3);
}

TEST_F(UpgradeShopClicks, AFirstMagnetOrMutagenLevelShowsItsButtonOrIndicatorAtOnce) {
  Unlock(T::Magnet);
  Unlock(T::Mutagen);
  // Both purses are filled, so neither first purchase can fail for want of coins or diamonds.
  SetCoins(1e9);
  SetDiamonds(1e6);
  ASSERT_NE(MagnetController::Instance(), nullptr);
  ASSERT_NE(MutagenController::Current(), nullptr);
  // Fetched before the shop opens, to show that both objects start hidden and that it is the
  // purchase that brings them up.
  engine::GameObject* magnet = MagnetController::Instance()->magnetButton->game_object();
  engine::GameObject* mutagen = MutagenController::Current()->mutagenProgress->game_object();
  ASSERT_FALSE(magnet->active_self());
  ASSERT_FALSE(mutagen->active_self());
  ASSERT_NE(OpenByTheMenu(), nullptr);

  Tap(BuyButton("Magnet"));
  ASSERT_TRUE(Record(T::Magnet).IsBoughtForUsing());
  EXPECT_TRUE(magnet->active_self()) << "no restart needed";
  // Each purchase reveals only what belongs to its own kind; the Mutagen indicator waits for its
  // own.
  EXPECT_FALSE(mutagen->active_self());
  Tap(BuyButton("Mutagen"));
  ASSERT_TRUE(Record(T::Mutagen).IsBoughtForUsing());
  EXPECT_TRUE(mutagen->active_self());
}

TEST_F(UpgradeShopClicks, WhileOpenTheRowsFollowTheBalanceWithinThreeSeconds) {
  Unlock(T::Magnet);
  SetCoins(0);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  UpgradeShopElement* magnet = Row("Magnet");
  ASSERT_NE(magnet, nullptr);
  // Half transparent marks a row the player cannot pay for; it turns fully opaque once the price
  // is within reach.
  EXPECT_FLOAT_EQ(magnet->canvasGroup->get_alpha(), 0.5f);
  EXPECT_FALSE(magnet->information->active_self());
  // Income, which raises no money event: the rows see it on their next whole second divisible by 3.
  PlayerData::DataResources->AddMoney(500000, TypeMoney::Coin, false);
  // The limit is in frames, 60 to the second: 3.1 * 60 = 186. The next second divisible by 3 is at
  // most 3 s away, and the tenth is slack.
  ASSERT_TRUE(game.RunUntil([magnet] { return magnet->canvasGroup->get_alpha() == 1.f; }, static_cast<int>(3.1 * 60)));
  EXPECT_TRUE(magnet->information->active_self());
  // 500 000 pays for level 0 at 400 000 but not for level 1 at 1 000 000, so the badge stops at 1.
  EXPECT_EQ(magnet->informationText->text, "1");
}

TEST_F(UpgradeShopClicks, ASecondTapWithinATenthOfASecondIsIgnored) {
  Unlock(T::CreatingCapsuleTime);
  SetCoins(1e9);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  engine::GameObject* buy = BuyButton("CreatingCapsuleTime");
  ASSERT_TRUE(game.Click(buy));  // two frames
  ASSERT_TRUE(game.Click(buy));  // within 0.1 s
  // The first click alone gives level 1, since this kind starts out owning level 0. A second
  // purchase would have made it 2, and there are coins enough for it.
  EXPECT_EQ(Record(T::CreatingCapsuleTime).Level(), 1);
  // Waits out the guard, so the same button works again and the next click reaches level 2.
  game.Seconds(0.2);
  ASSERT_TRUE(game.Click(buy));
  EXPECT_EQ(Record(T::CreatingCapsuleTime).Level(), 2);
}

TEST_F(UpgradeShopClicks, WithoutTheMoneyTheNoMoneyPopupOpensOverTheShopAndNothingIsSpent) {
  Unlock(T::Magnet);
  Unlock(T::AutoBurstBubble);
  // Far below the 400 000 coins for the first Magnet level, and 5 diamonds do not reach the first
  // AutoBurstBubble level either, so each purchase fails in its own currency.
  SetCoins(1000);
  SetDiamonds(5);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  // An unaffordable row lets touches through: the player taps the price the row shows anyway.
  Row("Magnet")->Buy();
  game.Seconds(0.8);
  EXPECT_NE(game.Popup<NoCoinsPopup>(), nullptr);
  EXPECT_NE(game.Popup<UpgradeShopPopup>(), nullptr) << "the shop stays under it";
  EXPECT_FALSE(Record(T::Magnet).IsBoughtForUsing());
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 1000);
  // The first popup is closed and given time to go before the diamond purchase is tried from the
  // shop beneath it.
  ASSERT_TRUE(game.Click(game.InPopup<NoCoinsPopup>("Ok")));
  game.Seconds(0.8);
  game.Seconds(0.2);
  Row("AutoBurstBubble")->Buy();
  game.Seconds(0.8);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr) << "a diamond level asks for diamonds";
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 5u);
  EXPECT_FALSE(Record(T::AutoBurstBubble).IsBoughtForUsing());
}

TEST_F(UpgradeShopClicks, TheLastLevelHidesTheBuyButtonAndASavedLevelPastTheEndIsClamped) {
  Unlock(T::StartCatLevel);
  Record(T::StartCatLevel).SetAsBought();
  // 40 lies past the end of the catalogue. After the shop has opened, the record must give the
  // last level, which is read from the catalogue so that the test follows its length.
  Record(T::StartCatLevel).HardSetLevel(40);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  const int last = ImprovementsDB::Current().GetMaxLevel(T::StartCatLevel);
  EXPECT_EQ(Record(T::StartCatLevel).Level(), last);
  UpgradeShopElement* row = Row("StartCatLevel");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->improvementBuyButton->game_object()->active_self());
  const float value = ImprovementsDB::Current().GetImprovementLevelInfo(T::StartCatLevel, last)->Value;
  // The expected text is built with a null next level, as the last level has none. For this kind
  // that shows its value plus one.
  EXPECT_EQ(row->infoUpgradeText->text,
            UpgradeShopElement::EffectText(T::StartCatLevel, {value, 0, TypeMoney::Coin}, nullptr, 10));
}

TEST_F(UpgradeShopClicks, AKindTheCatalogueLacksHidesItsRowWithOneLoggedError) {
  Unlock(T::Magnet);
  Unlock(T::Mutagen);
  // A reference to the live catalogue, not a copy: the erase below changes what the shop itself
  // reads.
  auto& kinds = ImprovementsDB::Current().AllImprovements;
  // The catalogue lives for the process: put back whatever happens.
  struct Restore {
    std::vector<ImprovementInfo>& kinds;
    // The same vector initialises both members, the first as a reference and this one as a copy.
    // The copy is thus taken before the erase, and the destructor can write it back even when an
    // ASSERT ends the test early.
    std::vector<ImprovementInfo> saved;
    ~Restore() { kinds = saved; }
  } restore{kinds, kinds};
  // Mutagen is already unlocked at this point, so its record asks for a row while the catalogue
  // has no entry to fill one.
  std::erase_if(kinds, [](const ImprovementInfo& info) { return info.Type == T::Mutagen; });
  int errors = 0;
  const auto token =
      engine::Log::add_listener([&errors](engine::LogLevel level, const std::string& text, const std::string&) {
        // Counts only errors that name the missing kind, so other messages in the log cannot
        // change the result.
        if (level == engine::LogLevel::Error && text.find("Mutagen") != std::string::npos) ++errors;
      });
  ASSERT_NE(OpenByTheMenu(), nullptr);
  EXPECT_NE(Row("Magnet"), nullptr);
  EXPECT_EQ(Row("Mutagen"), nullptr);
  // Four seconds hold at least one refresh. A row that reported its missing entry each time would
  // push the count above 1.
  game.Seconds(4);  // the rows refresh on the third second
  EXPECT_EQ(errors, 1);
  engine::Log::remove_listener(token);
}

TEST_F(UpgradeShopClicks, CapsuleRegionBubblesRechargeOnTheFirstTwoPurchasesAndGrowFromTheSecond) {
  Unlock(T::CapsuleRegion2);
  SetCoins(1e12);
  PlanetCapsulesDataWrapper& capsules = *Planet().PlanetCapsuleData;
  ASSERT_NE(OpenByTheMenu(), nullptr);
  Tap(BuyButton("CapsuleRegion2"));
  EXPECT_EQ(Record(T::CapsuleRegion2).Level(), 0);
  // Taken after the first purchase, because growth is measured from there: level 0 sets the
  // starting size and level 1 adds one. Regions count from 0 here, so index 1 belongs to
  // CapsuleRegion2.
  const int first = capsules.GetBubblesMax(1);
  Tap(BuyButton("CapsuleRegion2"));
  EXPECT_EQ(Record(T::CapsuleRegion2).Level(), 1);
  EXPECT_EQ(capsules.GetBubblesMax(1), first + 1) << "one more bubble from the second purchase";
  // The maximum has just grown by one, so equality means that the bubbles were filled up to the
  // new size and not left at the old one.
  EXPECT_EQ(capsules.GetBubblesLeft(1), capsules.GetBubblesMax(1)) << "recharged on the second purchase too";
}

}  // namespace
