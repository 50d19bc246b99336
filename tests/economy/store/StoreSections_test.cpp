/*
 * Checks the rules behind the store's sections as plain calls, with no window opened. The fixture
 * tests write progress, session, timers and ownership into PlayerData and then ask the containers'
 * static functions what they would offer. The other tests need no player data: they feed numbers
 * or price texts to static functions and compare the results, above all at the points where
 * rounding or a format changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/offers/AbstractOfferPurchaseTab.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "economy/shops/CoinsShopElement.h"
#include "economy/store/BoostersInappContainer.h"
#include "economy/store/SaleInappsContainer.h"
#include "kit/GameHelper.h"

namespace {

// Loads the player data once for a test; its helpers then overwrite single parts of it, so one
// test can go through many states without another load.
class StoreSectionsTest : public gametest::GameTest {
 protected:
  StoreSectionsTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  // Planet 0 with that many regions open and that many creatures discovered in them, in id order.
  static void Progress(int regions, int creatures) {
    // Emptied first, so the result depends on the arguments alone and not on the row before.
    auto& opened = PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData->GetData().OpenedRegions;
    opened.clear();
    for (int r = 0; r < regions; ++r) opened.push_back(std::make_shared<RegionInfo>());
    // Six creatures to a region, with any surplus in the last one: for 30 creatures in 4 regions,
    // number 24 gives 24 / 6 = 4, which is held at 3, so the last region ends with 12. With
    // creatures to place there must be at least one region, or the index would be -1.
    for (int c = 0; c < creatures; ++c)
      opened[static_cast<std::size_t>(std::min(c / 6, regions - 1))]->OpenedCreatures.push_back(
          std::make_shared<OpenedCreatureInfo>());
  }
  static void Session(int session) { PlayerData::DataStatistic->GetData().Session = session; }
};

// A pack level counts the packs already bought, so level 0 offers pack 1. The packs appear from 9,
// 11, 13 and 16 creatures on, and the rows test both sides of these limits. The mega tap needs the
// second session; the chest needs four open regions as well.
TEST_F(StoreSectionsTest, EachSectionTileShowsExactlyWhenItsRulesSay) {
  struct Case {
    const char* what;
    int session, regions, creatures, planets, packLevel, packLeft;
    bool megaTap, chest, pack;
  } cases[] = {
      {"first session", 1, 4, 9, 1, 0, 0, false, false, true},
      {"second session", 2, 4, 9, 1, 0, 0, true, true, true},
      {"three regions", 2, 3, 9, 1, 0, 0, true, false, true},
      {"pack 1 at 8", 2, 4, 8, 1, 0, 0, true, true, false},
      {"pack 2 at 10", 2, 4, 10, 1, 1, 0, true, true, false},
      {"pack 2 at 11", 2, 4, 11, 1, 1, 0, true, true, true},
      {"pack 3 at 12", 2, 4, 12, 1, 2, 0, true, true, false},
      {"pack 3 at 13", 2, 4, 13, 1, 2, 0, true, true, true},
      {"pack 4 at 15", 2, 4, 15, 1, 3, 0, true, true, false},
      {"pack 4 at 16", 2, 4, 16, 1, 3, 0, true, true, true},
      {"all four packs bought", 2, 4, 30, 1, 4, 0, true, true, false},
      {"a second planet", 2, 4, 30, 2, 0, 0, true, true, false},
      {"a pack still dropping", 2, 4, 30, 1, 1, 40, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session(c.session);
    Progress(c.regions, c.creatures);
    if (c.planets > 1 && !PlayerData::DataPlanets->IsPlanetCreated(1)) PlayerData::DataPlanets->CreatePlanet(1);
    PlayerData::DataProgress->SetInAppPackCreaturesLevel(c.packLevel);
    PlayerData::DataProgress->SetInAppPackCreaturesLeft(c.packLeft);
    EXPECT_EQ(BoostersInappContainer::IsMegaTapOffered(), c.megaTap);
    EXPECT_EQ(SaleInappsContainer::IsStrangeChestOffered(), c.chest);
    const auto pack = BoostersInappContainer::GetPackOffer();
    EXPECT_EQ(pack.shown, c.pack);
    if (c.planets == 1 && c.packLeft == 0) {
      // The level is compared even where no pack is shown: with all four bought it is 4, one past
      // the last pack.
      EXPECT_EQ(pack.level, c.packLevel);
    }
  }
}

// Changes one condition at a time. Owning no-ads hides the sale although the timer still runs;
// ownership is then taken back, so that the last result can only come from the stopped timer.
TEST_F(StoreSectionsTest, TheStoreSaleRunsWhileItsTimerDoesAndNoAdsIsNotOwned) {
  EXPECT_FALSE(SaleInappsContainer::IsOfferSaleRunning());
  auto timer = TimeController::Instance().CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore, 172800);
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(SaleInappsContainer::IsOfferSaleRunning());
  PlayerData::DataResources->SetNoAds(true);
  EXPECT_FALSE(SaleInappsContainer::IsOfferSaleRunning());
  PlayerData::DataResources->SetNoAds(false);
  timer->Stop(TimeController::Instance().GetCurrentTime());
  EXPECT_FALSE(SaleInappsContainer::IsOfferSaleRunning());
}

// Covers two roundings in turn. GoodsValue turns income per second and minutes into whole coins:
// 10 a second for 2.5 minutes is 10 * 150 = 1500. GetNumberAsFormatPrice then rounds amounts from
// 1000 up to whole thousands, which makes 1500 into 2000. Both send halves to the even neighbour.
TEST(CoinsShopAmounts, MinutesOfIncomeRoundToTheLeadingThousandsWhenPaid) {
  struct Case {
    double income;
    float minutes;
    double amount, paid;
  } cases[] = {
      {10, 2.5f, 1500, 2000},  // 1.5 thousands, halves to even
      {30, 2.5f, 4500, 4000},  // 4.5 thousands to the even 4
      {5, 2.5f, 750, 750},     // under 1000 as it is
      {3.3, 0.5f, 99, 99},     // 99.0 exactly: no rounding up from the float minutes
      {0.125, 0.2f, 2, 2},     // 1.5 halves to the even 2
      {0.25, 0.3f, 4, 4},      // 18 s in single precision: 4.5 to the even 4 (in double it would be 5)
      {0, 60, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    const double amount = CoinsShopElement::GoodsValue(c.income, c.minutes);
    EXPECT_DOUBLE_EQ(amount, c.amount);
    EXPECT_DOUBLE_EQ(GameHelper::GetNumberAsFormatPrice(amount), c.paid);
  }
}

// The number is divided by 0.7 and written with two decimals, while the text around it stays: 149
// / 0.7 = 212.857 gives "212.86 RUB". A number may start with its point, as in ".99". A point with
// no digits after it counts as text, so "7. €" keeps it behind the 10.00. Without a number the
// result is empty.
TEST(FirstOfferTexts, TheFormerPriceIsThePriceOverSevenTenthsInItsOwnPlace) {
  struct Case {
    const char* price;
    const char* former;
  } cases[] = {{"0.99 €", "1.41 €"},      {"$1.99", "$2.84"}, {"$4.99 USD", "$7.13 USD"},
               {"149 RUB", "212.86 RUB"}, {"", ""},           {"free", ""},
               {".99 €", "1.41 €"},       {"7. €", "10.00. €"}};
  for (const Case& c : cases) EXPECT_EQ(FirstOfferPurchasePopup::FormerPrice(c.price), c.former) << c.price;
}

// The two values lie one second apart on either side of 86400 seconds, which is one day; the full
// day already takes the format with days.
TEST(FirstOfferTexts, TheTabCountsInHoursUnderADayAndInDaysFromADay) {
  EXPECT_EQ(AbstractOfferPurchaseTab::TimerString(86399),
            GameHelper::GetTimeStringLikeTimer(TimeLeft(86399.0), true, true));
  EXPECT_EQ(AbstractOfferPurchaseTab::TimerString(86400),
            GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(TimeLeft(86400.0)));
  // Makes sure that the two formats really give different texts here; otherwise the checks above
  // could not tell which one was chosen.
  EXPECT_NE(AbstractOfferPurchaseTab::TimerString(86399), AbstractOfferPurchaseTab::TimerString(86400));
}

}  // namespace
