/*
 * Drives the analytics with a real player save and reads back what the recording SDKs and the ads
 * plugin received. A refresh sends the user properties and moves the baseline for the next one, so
 * the order of calls inside a test matters. Events such as a session start or a purchase follow a
 * refresh of their own. Tests on AnalyticsEventsTest run with sending allowed, while those on
 * AnalyticsTest begin without permission and check what still happens then. A table of keys and
 * statistics fields backs the last test, which pins the order and the source of the fixed
 * properties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "core/planets/PlanetsDB.h"
#include "engine/json/Json.h"
#include "engine/services/Preferences.h"

namespace {

using analyticstest::AnalyticsTest;

// Allows sending for its tests. The flag is raised after the base constructor has loaded the save,
// set the clock and installed the recorders, so it is not this class that permits anything sent
// during that setup.
class AnalyticsEventsTest : public AnalyticsTest {
 protected:
  AnalyticsEventsTest() { AnaliticsSettings::IsAnaliticsAvailable = true; }
};

// NewSession sends the properties, then Session_Start, and raises Session last, which is why the
// report says 0 while the save holds 1 afterwards. The keys day_event and creature_event lag by
// one refresh, as they carry what the refresh before stored. The three refreshes here see
// creatures 6, 7 and 7, so creature_event reads 0, then 6, then 7.
TEST_F(AnalyticsEventsTest, TheFirstSessionStartCountsZeroAndTheNextRefreshReportsItsDayAndCreature) {
  Progress(0).CreatureIsAppeared(6);  // seven creatures open: creature number 6
  PlayerData::DataStatistic->NewSession();

  EXPECT_EQ(sdk.Kinds(), (std::vector<std::string>{"user_properties", "event Session_Start"}));
  const auto* start = sdk.LastEvent("Session_Start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->values,
            UserProperties::parse(R"({"count":0,"last_session_duration":0.0,"last_session_va_shown":0.0})"));
  EXPECT_EQ(Statistics().Session, 1) << "the session is counted after the report";
  UserProperties first = sdk.LastProperties();
  EXPECT_EQ(first["day"], 0);
  EXPECT_EQ(first["day_event"], 0);
  EXPECT_EQ(first["creature_event"], 0);

  // Two whole days and five seconds after Day0 give day 2. The extra seconds keep the time off the
  // exact day boundary.
  SetNow(Day0 + 2 * 86400 + 5);
  Progress(0).CreatureIsAppeared(7);
  Analytics::CatWasOpened(7);
  UserProperties second = sdk.LastProperties();
  EXPECT_EQ(second["day"], 2);
  EXPECT_EQ(second["day_event"], 0);
  EXPECT_EQ(second["creature_event"], 6);
  const auto* open = sdk.LastEvent("Creature_Open");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->values, UserProperties::parse(R"({"num":7,"ts_planet":0})"));

  // Nothing has changed since the last refresh, so this one shows that the previous refresh stored
  // its own day 2 and creature 7.
  Analytics::SetMainUsersProperties();
  EXPECT_EQ(sdk.LastProperties()["day_event"], 2);
  EXPECT_EQ(sdk.LastProperties()["creature_event"], 7);
}

// The first refresh must report exactly the amounts put into the save, and a second one straight
// after it must report zero, since nothing happened in between.
TEST_F(AnalyticsEventsTest, CountersCoverOnlyTheTimeSinceThePreviousRefresh) {
  Statistics().ClicksDaily = 5;
  Statistics().RevenueDaily = 2.5;
  Statistics().QuestsCompletedDaily = 3;
  // A reference to the list inside the save, so the edits below are what the next refresh reads.
  auto& rewards = Statistics().ShowedRewardItemsInfo;
  rewards.front()->NumberOfWatching = 4;  // the first record is Mission's
  // A placement with no watch record adds no key.
  std::erase_if(rewards, [](const auto& item) { return item->AdsType == TypeAdWarning::MoneyBox; });

  Analytics::SetMainUsersProperties();
  UserProperties first = sdk.LastProperties();
  EXPECT_EQ(first["gm_clicks_completed_event"], 5);
  EXPECT_EQ(first["revenue_event"], 2.5);
  EXPECT_EQ(first["gm_tasks_completed_event"], 3);
  EXPECT_EQ(first["ad_reward_watched_Mission_event"], 4);
  // This placement still has its record, so its key is present although the test gave it no
  // watches. Presence of a key depends on the record and not on the count.
  EXPECT_TRUE(first.contains("ad_reward_watched_NoDiamond_event"));
  EXPECT_FALSE(first.contains("ad_reward_watched_MoneyBox_event"));

  Analytics::SetMainUsersProperties();
  UserProperties second = sdk.LastProperties();
  // Walks every key sent, so a new counter ending in "_event" is covered without a change here.
  // Three keys with that ending are left out: the chest key reports a field that is not one of the
  // daily ones, and the day and creature keys hold the state of the previous refresh.
  for (const auto& [key, value] : second.items()) {
    const bool counter = key.ends_with("_event") && key != "gm_creaturechest_purchesed_event" &&
                         key != "creature_event" && key != "day_event";
    if (counter) {
      // JSON numbers compare by value whatever their type, so a revenue of 0.0 passes as well as
      // an integer 0.
      EXPECT_EQ(value, 0) << key;
    }
  }
}

TEST_F(AnalyticsEventsTest, RetentionGoesOutOnceAndOnlyAtDayOne) {
  // Each pair is a time in days after Day0 and the total number of attribution events recorded by
  // then, not the number added by that step. The clock goes back to day 1 at the end, where a
  // second send would raise the total to 2.
  const std::vector<std::pair<double, int>> refreshes = {{0, 0}, {1, 1}, {1.5, 1}, {2, 1}, {1, 1}};
  for (const auto& [days, sent] : refreshes) {
    SetNow(Day0 + days * 86400);
    Analytics::SetMainUsersProperties();
    EXPECT_EQ(static_cast<int>(attribution.events.size()), sent) << "day " << days;
  }
  EXPECT_EQ(attribution.Names(), std::vector<std::string>{"retention_1"});
  // The mark is kept in the preferences, and with it set a return to day 1 sends nothing more.
  EXPECT_EQ(engine::Preferences::get_int(AttributionController::RetentionKey), 1);
}

// The plugin event goes out whether or not sending is allowed. The analytics event, the purchase
// log entry and the overall revenue depend on the permission, so the same product is bought twice,
// once on each side of the switch.
TEST_F(AnalyticsTest, APurchaseWhileNotAllowedSendsOnlyThePluginEvent) {
  const PurchasedProduct product{"com.vontaro.glimmora.safebox", "receipt-1", 0.99, "USD"};
  Analytics::PurchaseIsBought(product);
  // The third value is plain text with unquoted names, so it has to match character by character
  // and cannot be compared as JSON.
  EXPECT_EQ(pluginEvents,
            (std::vector<std::vector<std::string>>{{"inapp_purchased", "receipt-1", "{price: 0.99, currency: USD}"}}));
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_TRUE(purchaseLog.purchases.empty());
  EXPECT_EQ(Statistics().RevenueOverall, 0);

  AnaliticsSettings::IsAnaliticsAvailable = true;
  Analytics::PurchaseIsBought(product);
  EXPECT_EQ(pluginEvents.size(), 2u);
  EXPECT_EQ(sdk.Kinds(), (std::vector<std::string>{"user_properties", "event Inapp_Bought"}));
  EXPECT_EQ(sdk.LastEvent("Inapp_Bought")->values["inapp_type"], "com.vontaro.glimmora.safebox");
  // The type is checked apart from the value because an equality check on JSON numbers would
  // accept an integer as well.
  EXPECT_TRUE(sdk.LastEvent("Inapp_Bought")->values["ec_inapp_value"].is_number_float());
  // One entry after two purchases: the first, made without permission, left nothing behind to be
  // logged later.
  EXPECT_EQ(purchaseLog.purchases, std::vector<std::string>{"0.990000 USD"});

  Analytics::PurchaseRestored("noads", "receipt-2");
  Analytics::PurchaseFailed("noads", "receipt-3");
  // Indexes 2 and 3 follow the two purchase events already recorded.
  EXPECT_EQ(pluginEvents[2], (std::vector<std::string>{"inapp_restored", "receipt-2"}));
  EXPECT_EQ(pluginEvents[3], (std::vector<std::string>{"inapp_purchase_failed", "receipt-3"}));
  EXPECT_EQ(sdk.calls.size(), 2u) << "restores and failures go to the plugin only";
}

// Counting the session belongs to the save and not to the reporting, so Session still goes from 0
// to 1 here. A counter raised only on sending would make the number wrong once permission came
// later.
TEST_F(AnalyticsTest, WithoutPermissionTheSessionStartStillCountsTheSessionAndSendsNothing) {
  PlayerData::DataStatistic->NewSession();
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_EQ(Statistics().Session, 1);
  Analytics::CatWasOpened(3);
  EXPECT_TRUE(sdk.calls.empty());
}

// The number is not the count of open creatures. Planet 0 open up to creature 6 gives 6, and
// adding planet 1 with only its first creature jumps to 25.
TEST_F(AnalyticsTest, TheCreatureNumberLeavesEventRewardPlanetsOut) {
  EXPECT_EQ(Analytics::GetCurrentCreature(), 0);
  Progress(0).CreatureIsAppeared(6);
  EXPECT_EQ(Analytics::GetCurrentCreature(), 6);
  // The check on planet 5 below means something only while the catalogue marks it as an
  // event-reward planet, so the test stops here if that changes.
  ASSERT_TRUE(PlanetsDB::Current().IsEventRewardPlanet(5));
  PlayerData::DataPlanets->CreatePlanet(5);
  Progress(5).CreatureIsAppeared(11);
  EXPECT_EQ(Analytics::GetCurrentCreature(), 6) << "an event-reward planet counts for nothing";
  PlayerData::DataPlanets->CreatePlanet(1);
  EXPECT_EQ(Analytics::GetCurrentCreature(), 25) << "planet 1 with its first creature";
}

// The fixed keys, in order, with the statistics field each reports ("" for those from elsewhere).
const std::vector<std::pair<const char*, const char*>> FixedKeys = {
    {"creatures_purchased_ch", "ValueOfBoughtCatsForDiamonds"},
    {"creatures_purchased", "ValueOfBoughtCatsForCoins"},
    {"button_dna_bought", "NumberOfQuickBuyingCreatures"},
    {"upgrades_purchased", "ValueOfBoughtImprovements"},
    {"day", ""},
    {"gm_clicks_completed_overall", "CountGlobalTappedCats"},
    {"achievements_unlocked", ""},
    {"achievements_reward", ""},
    {"gm_merges_hand_completed", "ValueOfHandMerges"},
    {"merges_magnet_completed", "ValueOfMagnetMerges"},
    {"collection_button_clicked", "ValueOfOpenedWikiPopup"},
    {"paying_user", "IsUserPaing"},
    {"missions_completed", "NumberOfMissionsCompleted"},
    {"clicks_per_missions", "ClicksPerMissions"},
    {"pictures_shared", "ValueOfAmountSharing"},
    {"spacemap_open_count", "SpaceMapOpenedTimes"},
    {"spacemap_planets_bought", ""},
    {"branch_selected", ""},
    {"upgrade_CreatingCapsuleTime_lvl", ""},
    {"upgrade_AutoCollectCoins_lvl", ""},
    {"upgrade_AutoBurstBubble_lvl", ""},
    {"upgrade_CreatingCapsuleTime2_lvl", ""},
    {"upgrade_CreatingCapsuleTime3_lvl", ""},
    {"upgrade_CreatingCapsuleTime4_lvl", ""},
    {"upgrade_StartCatLevel_lvl", ""},
    {"upgrade_MergeScale_lvl", ""},
    {"upgrade_Magnet_lvl", ""},
    {"ec_gold_per_second", ""},
    {"ec_gold_spent_overall", "SpentCoinsForAllGame"},
    {"ec_gold_overall", "EcGoldOverall"},
    {"ec_gold_amount", ""},
    {"ec_crystalls_converted_to_gold_overall", "NumberOfCrystallsIsConvertedToCoins"},
    {"ec_crystall_to_upgrades_overall", "NumberOfCrystallsIsConvertedToUpgrades"},
    {"ec_crystals_spent_overall", "SpentDiamondForAllGame"},
    {"ec_crystals_to_lootbox", "NumberOfCrystallsIsConvertedToLootbox"},
    {"ec_crystalls_amount", ""},
    {"ec_crystal_overall", "EcCrystalOverall"},
    {"ec_inapshop_opened", "EcInapshopOpened"},
    {"ec_player_paid", "EcPlayerPaid"},
    {"ec_offer1_opened", "EcOffer1Opened"},
    {"ec_offer_dw_opened", "EcOfferDwOpened"},
    {"ad_interstitial_watched_overall", "ValueOfWatchedInterstitial"},
    {"ad_reward_watched_overall", "ValueOfWatchedReward"},
    {"ad_reward_revenue_overall", "RewardedAdRevenue"},
    {"ad_interstitial_revenue_overall", "InterstitialAdRevenue"},
    {"revenue_overal", "RevenueOverall"},
    {"push_notification_source", ""},
    {"last_opened_creature", ""},
    {"id_quota", ""},
    {"new_interstitial_model_enabled", ""},
    {"ev_creature_open_count", "CurrentGameEventProgress"},
    {"el_rateus", "RateUs"},
    {"gm_creaturechest_purchesed_event", "ValueOfBoughtCreaturesChestInStore"},
    {"ev_announce_shown", "FirstSeenEventCalendar"},
    {"ev_eventPlanet_bug_catched", "HideEventPlanetBug_bugCatch"},
    {"ev_authenticated_when_bug_catched", "HideEventPlanetBug_haveAutorisation"},
    {"day_event", "PreviousEventDay"},
    {"creature_event", "PreviousEventCreature"},
    {"ec_crystalls_converted_to_gold_event", "CrystalsToCoins"},
    {"ec_crystall_to_upgrades_event", "CrystalsForUpgrades"},
    {"ec_crystalls_event", "EcCrystalDaily"},
    {"ec_crystals_spent_event", "CrystalsSpentDaily"},
    {"ec_gold_spent_event", "GoldSpentDaily"},
    {"ec_gold_event", "EcGoldDaily"},
    {"ad_interstitial_watched_event", "InterstitialADWatchedDaily"},
    {"gm_missions_completed_event", "MissionsCompletedDaily"},
    {"gm_upgrades_purchased_event", "UpgradesPurchasedDaily"},
    {"gm_collection_opened_event", "CollectionOpenedDaily"},
    {"gm_merges_completed_event", "MergesCompletedDaily"},
    {"ad_reward_watched_event", "RewardADWatchedDaily"},
    {"gm_creatures_purchased_event", "StorePurchasesDaily"},
    {"gm_clicks_completed_event", "ClicksDaily"},
    {"gm_bubbleboost_used_event", "BubbleBoostActivatedDaily"},
    {"gm_exchange_used_event", "SpaceExchangeActivatedDaily"},
    {"gm_fortune_used_event", "WheelOfFortuneActivatedDaily"},
    {"gm_tasks_completed_event", "QuestsCompletedDaily"},
    {"ad_interstitial_revenue_event", "InterstitialAdRevenueDaily"},
    {"ad_reward_revenue_event", "RewardedAdRevenueDaily"},
    {"revenue_event", "RevenueDaily"},
};

// Fills the statistics with recognisable values, refreshes once and compares the result in three
// ways: the position of each key, its value against the field named in the table, and fixed
// expectations for keys that come from elsewhere.
TEST_F(AnalyticsEventsTest, TheRefreshCarriesTheSeventyNineFixedKeysInOrderEachFromItsSource) {
  ASSERT_EQ(FixedKeys.size(), 79u);
  // Every statistics counter a value of its own, so a key reading the wrong field shows.
  nlohmann::ordered_json record = engine::json::to_dom(Statistics());
  // One running number serves integers and floats alike, so no two numeric fields share a value.
  int n = 0;
  for (auto& [field, value] : record.items()) {
    // These two keep the values of the fresh save. Neither is named as a source in the table.
    if (field == "FirstDayTimestamp" || field == "Session") continue;
    // A boolean cannot be numbered, so it becomes true, which at least differs from a field left
    // at false.
    if (value.is_boolean()) value = true;
    if (value.is_number_integer()) value = ++n;
    // The half keeps floats apart from the whole numbers and is exact in binary, so it survives
    // the trip through the save unchanged. A value just numbered as an integer does not reach this
    // branch.
    if (value.is_number_float()) value = ++n + 0.5;
  }
  engine::json::from_dom(record, Statistics());
  // The save may or may not already hold a Magnet record, so one is found or added. Its
  // timesBought of 3 is what upgrade_Magnet_lvl must show below.
  auto& improvements = PlayerData::DataPlanets->GetPlanet(0)->GetData().PlanetProgressData.Improvements;
  auto magnet = std::find_if(improvements.begin(), improvements.end(),
                             [](const auto& i) { return i->id == static_cast<int32_t>(TypeImprovement::Magnet); });
  if (magnet == improvements.end())
    magnet = improvements.insert(improvements.end(), std::make_shared<ImprovementData>(TypeImprovement::Magnet));
  (*magnet)->timesBought = 3;

  Analytics::SetMainUsersProperties();
  const UserProperties properties = sdk.LastProperties();
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties.items()) keys.push_back(key);
  // At least, not exactly, because keys per ad placement come on top of the fixed ones. The
  // assertion also keeps keys[i] within range in the loop.
  ASSERT_GE(keys.size(), FixedKeys.size());
  for (std::size_t i = 0; i < FixedKeys.size(); ++i) {
    const auto& [key, field] = FixedKeys[i];
    EXPECT_EQ(keys[i], key) << "at " << i;
    // An empty field name marks a key whose value does not come straight from a statistics field.
    if (*field) {
      EXPECT_EQ(properties[key], record[field]) << key << " from " << field;
    }
  }
  const UserProperties others = UserProperties::parse(R"({
    "day": 0, "achievements_unlocked": 0, "achievements_reward": 0, "spacemap_planets_bought": 1,
    "branch_selected": "Simple", "upgrade_CreatingCapsuleTime_lvl": 0, "upgrade_Magnet_lvl": 3,
    "ec_gold_per_second": 0.0, "ec_gold_amount": 1000.0, "ec_crystalls_amount": 5, "push_notification_source": "",
    "last_opened_creature": 1, "id_quota": -10, "new_interstitial_model_enabled": false})");
  for (const auto& [key, value] : others.items()) EXPECT_EQ(properties[key], value) << key;
  // The comparison above would accept a signed 5 too, so the unsigned type is checked by itself.
  EXPECT_TRUE(properties["ec_crystalls_amount"].is_number_unsigned());
}

}  // namespace
