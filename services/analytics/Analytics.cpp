/*
 * Turns game moments such as a session start, an opened creature or a purchase into analytics
 * events, and refreshes the user properties before each product event it logs.
 * SetMainUsersProperties is the centre: it gathers lifetime values, interval counters, game event
 * data and experiments into one dictionary, has it validated and sends it. The refresh also uses
 * up the interval counters, so whatever belongs in it must be added to the statistics beforehand.
 * Purchase reports to the plugin go out whether or not product analytics is available for this
 * install.
 */
#include "services/analytics/Analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "board/CreaturesDB.h"
#include "core/AnalyticsReport.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/web/CurrencyConverter.h"
#include "services/ExperimentsSystem.h"
#include "services/QorvexaLocator.h"
#include "services/analytics/AnaliticsSettings.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AttributionController.h"
#include "services/analytics/Validator.h"
#include "services/notifications/LocalNotification.h"
#include "services/platform/ReferrerReceiver.h"

namespace {

// Derived from the last enumerator, so SkipTimerQuests must stay last and the values must run from
// 0 without gaps. A type added after it would be left out of the loop in
// AddInfoAboutShowedRewards.
constexpr int32_t AdWarningCount = static_cast<int32_t>(TypeAdWarning::SkipTimerQuests) + 1;

// The name becomes part of a property key, so changing a string here changes the key that is
// reported. A value outside the cases falls back to the key of Mission.
std::string_view AdWarningName(TypeAdWarning type) {
  switch (type) {
    case TypeAdWarning::Mission:
      return "Mission";
    case TypeAdWarning::CreaturesStore:
      return "CreaturesStore";
    case TypeAdWarning::NoDiamond:
      return "NoDiamond";
    case TypeAdWarning::MoneyBox:
      return "MoneyBox";
    case TypeAdWarning::DiamondsStore:
      return "DiamondsStore";
    case TypeAdWarning::x2BenefitUpgrade:
      return "x2BenefitUpgrade";
    case TypeAdWarning::x2CoinsBoosterOffer:
      return "x2CoinsBoosterOffer";
    case TypeAdWarning::FreeChest:
      return "FreeChest";
    case TypeAdWarning::FreeBubblesCreature:
      return "FreeBubblesCreature";
    case TypeAdWarning::UpgradeNewCreature:
      return "UpgradeNewCreature";
    case TypeAdWarning::SkipBubbleTime:
      return "SkipBubbleTime";
    case TypeAdWarning::RewardChest:
      return "RewardChest";
    case TypeAdWarning::EventRewardChest:
      return "EventRewardChest";
    case TypeAdWarning::EventX2AmberClick:
      return "EventX2AmberClick";
    case TypeAdWarning::SkipTimerQuests:
      return "SkipTimerQuests";
  }
  return "Mission";
}

// Null while the planets data does not exist or has no planet 0, so callers test the result before
// using it.
PlanetItemWrapper* FirstPlanet() { return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(0) : nullptr; }

// Falls back to 0 without planets data; CatWasOpened then reports the creature's own id as its
// number.
int32_t CurrentPlanetId() { return PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIdCurrentPlanet() : 0; }

void SendPluginEvent(std::vector<std::string> values) { QorvexaLocator::getPlugin()->SendEvent(values); }

}  // namespace

namespace {
// The listener's owner key.
const char analyticsReportListener = 0;
}  // namespace

// The address of the static char serves as the owner key. Removing by that key before adding keeps
// one listener per event, however often this is called; without the removal a second call would
// report each session and each creature twice.
void Analytics::Listen() {
  AnalyticsReport::SessionStartEvent.remove_all_of(&analyticsReportListener);
  AnalyticsReport::SessionStartEvent.add(&analyticsReportListener, &Analytics::SessionStart);
  AnalyticsReport::CatWasOpenedEvent.remove_all_of(&analyticsReportListener);
  AnalyticsReport::CatWasOpenedEvent.add(&analyticsReportListener, &Analytics::CatWasOpened);
}

// The starting event is raised before the availability test, so its listeners hear of the session
// even when no analytics is sent. The user properties go out before Session_Start, so the event
// follows the fresh values.
void Analytics::SessionStart() {
  AnalyticsEvents::SessionStartingEvent.invoke();
  if (!AnaliticsSettings::IsAnaliticsAvailable) return;
  SetMainUsersProperties();
  const PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  UserProperties properties = GetNewClearDictionary();
  properties["count"] = statistics.Session;
  properties["last_session_duration"] = statistics.LastSessionDuration;
  properties["last_session_va_shown"] = statistics.LastSessionsAdsCount;
  if (productAnalytics) productAnalytics->LogEvent("Session_Start", properties);
}

void Analytics::CatWasOpened(int32_t idCat) {
  if (!AnaliticsSettings::IsAnaliticsAvailable) return;
  SetMainUsersProperties();
  const int32_t planet = CurrentPlanetId();
  UserProperties properties = GetNewClearDictionary();
  // Numbers creatures through all planets. If CreaturesPerPlanet were 10, creature 3 on planet 2
  // would be reported as 23. GetCurrentCreature uses the same scale.
  properties["num"] = idCat + planet * CreaturesPerPlanet;
  properties["ts_planet"] = planet;
  if (productAnalytics) productAnalytics->LogEvent("Creature_Open", properties);
}

// The plugin gets the receipt and the store price first, in the store's own currency. The revenue
// counters, the user properties and the remaining logs follow only when analytics is available.
void Analytics::PurchaseIsBought(const PurchasedProduct& product) {
  // The price as the store shows it, in braces: {price: 0.99, currency: USD}.
  SendPluginEvent(
      {"inapp_purchased", product.Receipt,
       fmt::format("{}price: {}, currency: {}{}", '{', product.LocalizedPrice, product.IsoCurrencyCode, '}')});
  if (!AnaliticsSettings::IsAnaliticsAvailable) return;
  // The amount is added to both counters before the refresh, so this purchase is already part of
  // the properties sent with it. The refresh then sets the daily counter back to 0, while the
  // overall one keeps growing. A later addition would reach the properties only at the next
  // refresh.
  const double usd = CurrencyConverter::ConvertToUSD(product.IsoCurrencyCode, product.LocalizedPrice);
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  statistics.RevenueOverall += usd;
  statistics.RevenueDaily += usd;
  SetMainUsersProperties();
  UserProperties properties = GetNewClearDictionary();
  properties["inapp_type"] = product.Id;
  properties["ec_inapp_value"] = usd;
  if (productAnalytics) productAnalytics->LogEvent("Inapp_Bought", properties);
  // This log takes the store price with its currency code, not the dollar amount, and narrows it
  // to float.
  if (socialPurchaseLog)
    socialPurchaseLog->LogPurchase(static_cast<float>(product.LocalizedPrice), product.IsoCurrencyCode);
}

// Only the receipt is sent. A restored purchase adds nothing to the revenue counters, as no new
// money was paid.
void Analytics::PurchaseRestored(const std::string& /*idPurchase*/, const std::string& receipt) {
  SendPluginEvent({"inapp_restored", receipt});
}

// Passes on the receipt alone and leaves revenue and user properties untouched.
void Analytics::PurchaseFailed(const std::string& /*idPurchase*/, const std::string& receipt) {
  SendPluginEvent({"inapp_purchase_failed", receipt});
}

// The steps share one dictionary, and validation comes after all of them so that it sees the
// complete set. Each call closes an interval: SendTemporaryAnalytics copies the counters and
// zeroes them, so an extra call splits one interval into two shorter ones.
void Analytics::SetMainUsersProperties() {
  UserProperties dic = GetNewClearDictionary();
  AddOverallProperties(dic);
  SendTemporaryAnalytics(dic);
  if (gameEvents.AddGameEventParamentrsToAnalytics) gameEvents.AddGameEventParamentrsToAnalytics(dic);
  ExperimentsSystem::AddExperimentalParamentrsToAnalytics(dic);
  Validator::Instance().ValidateAnalytics(dic);
  if (productAnalytics) productAnalytics->SetUserProperties(dic);
}

// The statistics, planets and resources data must exist, as they are used without a test.
// Achievements, video ads and the first planet may be missing and are then reported as 0, false or
// the Simple race. Nothing is reset here, unlike in SendTemporaryAnalytics.
void Analytics::AddOverallProperties(UserProperties& dic) {
  const PlayerStatisticData& s = PlayerData::DataStatistic->GetData();
  PlayerPlanetsDataWrapper& planets = *PlayerData::DataPlanets;
  PlayerResourcesDataWrapper& resources = *PlayerData::DataResources;
  PlanetItemWrapper* first = FirstPlanet();

  dic["creatures_purchased_ch"] = s.ValueOfBoughtCatsForDiamonds;
  dic["creatures_purchased"] = s.ValueOfBoughtCatsForCoins;
  dic["button_dna_bought"] = s.NumberOfQuickBuyingCreatures;
  dic["upgrades_purchased"] = s.ValueOfBoughtImprovements;
  dic["day"] = PlayerData::DataStatistic->CurrentDay();
  dic["gm_clicks_completed_overall"] = s.CountGlobalTappedCats;
  dic["achievements_unlocked"] =
      PlayerData::DataAchievement ? PlayerData::DataAchievement->GetNumberOfUnlockAchievements() : 0;
  dic["achievements_reward"] =
      PlayerData::DataAchievement ? PlayerData::DataAchievement->GetNumberOfRewardedAchievements() : 0;
  dic["gm_merges_hand_completed"] = s.ValueOfHandMerges;
  dic["merges_magnet_completed"] = s.ValueOfMagnetMerges;
  dic["collection_button_clicked"] = s.ValueOfOpenedWikiPopup;
  dic["paying_user"] = s.IsUserPaing;
  dic["missions_completed"] = s.NumberOfMissionsCompleted;
  dic["clicks_per_missions"] = s.ClicksPerMissions;
  dic["pictures_shared"] = s.ValueOfAmountSharing;
  dic["spacemap_open_count"] = s.SpaceMapOpenedTimes;
  dic["spacemap_planets_bought"] = planets.GetNumberOfPlanets();
  dic["branch_selected"] =
      std::string(CreaturesDB::RaceName(first ? first->PlanetProgressData->ActualRace() : TypeRace::Simple));
  // The upgrade levels are those of planet 0, whichever planet the player is on.
  dic["upgrade_CreatingCapsuleTime_lvl"] = GetFixedLevel(TypeImprovement::CreatingCapsuleTime);
  dic["upgrade_AutoCollectCoins_lvl"] = GetFixedLevel(TypeImprovement::AutoCollectCoins);
  dic["upgrade_AutoBurstBubble_lvl"] = GetFixedLevel(TypeImprovement::AutoBurstBubble);
  dic["upgrade_CreatingCapsuleTime2_lvl"] = GetFixedLevel(TypeImprovement::CapsuleRegion2);
  dic["upgrade_CreatingCapsuleTime3_lvl"] = GetFixedLevel(TypeImprovement::CapsuleRegion3);
  dic["upgrade_CreatingCapsuleTime4_lvl"] = GetFixedLevel(TypeImprovement::CapsuleRegion4);
  dic["upgrade_StartCatLevel_lvl"] = GetFixedLevel(TypeImprovement::StartCatLevel);
  dic["upgrade_MergeScale_lvl"] = GetFixedLevel(TypeImprovement::MergeScale);
  dic["upgrade_Magnet_lvl"] = GetFixedLevel(TypeImprovement::Magnet);
  dic["ec_gold_per_second"] = static_cast<double>(resources.CoinsPerSecond());
  dic["ec_gold_spent_overall"] = s.SpentCoinsForAllGame;
  dic["ec_gold_overall"] = s.EcGoldOverall;
  dic["ec_gold_amount"] = resources.Coins();
  dic["ec_crystalls_converted_to_gold_overall"] = s.NumberOfCrystallsIsConvertedToCoins;
  dic["ec_crystall_to_upgrades_overall"] = s.NumberOfCrystallsIsConvertedToUpgrades;
  dic["ec_crystals_spent_overall"] = s.SpentDiamondForAllGame;
  dic["ec_crystals_to_lootbox"] = s.NumberOfCrystallsIsConvertedToLootbox;
  dic["ec_crystalls_amount"] = resources.Diamonds();
  dic["ec_crystal_overall"] = s.EcCrystalOverall;
  dic["ec_inapshop_opened"] = s.EcInapshopOpened;
  dic["ec_player_paid"] = s.EcPlayerPaid;
  dic["ec_offer1_opened"] = s.EcOffer1Opened;
  dic["ec_offer_dw_opened"] = s.EcOfferDwOpened;
  dic["ad_interstitial_watched_overall"] = s.ValueOfWatchedInterstitial;
  dic["ad_reward_watched_overall"] = s.ValueOfWatchedReward;
  dic["ad_reward_revenue_overall"] = s.RewardedAdRevenue;
  dic["ad_interstitial_revenue_overall"] = s.InterstitialAdRevenue;
  dic["revenue_overal"] = s.RevenueOverall;
  dic["push_notification_source"] = LocalNotification::GetNotificationKey();
  // This is the count of creatures opened on planet 0; the highest creature over the planets is
  // worked out in GetCurrentCreature.
  dic["last_opened_creature"] = first ? first->PlanetProgressData->GetNumberOpenedCreatures() : 0;
  dic["id_quota"] = PlayerData::DataVideoAds ? PlayerData::DataVideoAds->GetIdQuota() : 0;
  dic["new_interstitial_model_enabled"] =
      PlayerData::DataVideoAds && PlayerData::DataVideoAds->NewInterstitialModelEnabled();
  dic["ev_creature_open_count"] = s.CurrentGameEventProgress;
  dic["el_rateus"] = s.RateUs;
  dic["gm_creaturechest_purchesed_event"] = s.ValueOfBoughtCreaturesChestInStore;
  dic["ev_announce_shown"] = s.FirstSeenEventCalendar;
  dic["ev_eventPlanet_bug_catched"] = s.HideEventPlanetBug_bugCatch;
  dic["ev_authenticated_when_bug_catched"] = s.HideEventPlanetBug_haveAutorisation;
}

// Copies the interval counters into the dictionary and then zeroes them, so the copying must stay
// above the resets. A new counter needs a line in both blocks: without the reset its value would
// carry over into the next interval.
void Analytics::SendTemporaryAnalytics(UserProperties& dic) {
  const int32_t day = PlayerData::DataStatistic->CurrentDay();
  // Tested at each refresh, so TrackRetention can be called several times while the day is 1.
  if (day == 1) AttributionController::TrackRetention();

  PlayerStatisticData& s = PlayerData::DataStatistic->GetData();
  // The day and the creature were stored at the end of the previous refresh, so they tell where
  // the interval began. After a refresh on day 3, the next one on day 5 sends 3 here and then
  // stores 5.
  dic["day_event"] = s.PreviousEventDay;
  dic["creature_event"] = s.PreviousEventCreature;
  dic["ec_crystalls_converted_to_gold_event"] = s.CrystalsToCoins;
  dic["ec_crystall_to_upgrades_event"] = s.CrystalsForUpgrades;
  dic["ec_crystalls_event"] = s.EcCrystalDaily;
  dic["ec_crystals_spent_event"] = s.CrystalsSpentDaily;
  dic["ec_gold_spent_event"] = s.GoldSpentDaily;
  dic["ec_gold_event"] = s.EcGoldDaily;
  dic["ad_interstitial_watched_event"] = s.InterstitialADWatchedDaily;
  dic["gm_missions_completed_event"] = s.MissionsCompletedDaily;
  dic["gm_upgrades_purchased_event"] = s.UpgradesPurchasedDaily;
  dic["gm_collection_opened_event"] = s.CollectionOpenedDaily;
  dic["gm_merges_completed_event"] = s.MergesCompletedDaily;
  dic["ad_reward_watched_event"] = s.RewardADWatchedDaily;
  dic["gm_creatures_purchased_event"] = s.StorePurchasesDaily;
  dic["gm_clicks_completed_event"] = s.ClicksDaily;
  dic["gm_bubbleboost_used_event"] = s.BubbleBoostActivatedDaily;
  dic["gm_exchange_used_event"] = s.SpaceExchangeActivatedDaily;
  dic["gm_fortune_used_event"] = s.WheelOfFortuneActivatedDaily;
  dic["gm_tasks_completed_event"] = s.QuestsCompletedDaily;
  dic["ad_interstitial_revenue_event"] = s.InterstitialAdRevenueDaily;
  dic["ad_reward_revenue_event"] = s.RewardedAdRevenueDaily;
  dic["revenue_event"] = s.RevenueDaily;
  AddInfoAboutShowedRewards(dic);

  // The counters cover the time since the previous refresh.
  s.RevenueDaily = 0;
  s.RewardedAdRevenueDaily = 0;
  s.EcGoldDaily = 0;
  s.EcCrystalDaily = 0;
  s.GoldSpentDaily = 0;
  s.CrystalsSpentDaily = 0;
  s.CrystalsForUpgrades = 0;
  s.CrystalsToCoins = 0;
  s.InterstitialADWatchedDaily = 0;
  s.RewardADWatchedDaily = 0;
  s.ClicksDaily = 0;
  s.StorePurchasesDaily = 0;
  s.UpgradesPurchasedDaily = 0;
  s.MergesCompletedDaily = 0;
  s.MissionsCompletedDaily = 0;
  s.CollectionOpenedDaily = 0;
  s.InterstitialAdRevenueDaily = 0;
  s.BubbleBoostActivatedDaily = 0;
  s.SpaceExchangeActivatedDaily = 0;
  s.WheelOfFortuneActivatedDaily = 0;
  s.QuestsCompletedDaily = 0;

  // Written only after the old values have been copied above; these become the starting point of
  // the next interval.
  s.PreviousEventDay = day;
  s.PreviousEventCreature = GetCurrentCreature();
}

// Adds one property for each ad type that has a record and zeroes its count after copying it. A
// type without a record gets no property at all, while one that has a record but no new views is
// sent as 0.
void Analytics::AddInfoAboutShowedRewards(UserProperties& dic) {
  auto& items = PlayerData::DataStatistic->GetData().ShowedRewardItemsInfo;
  for (int32_t value = 0; value < AdWarningCount; ++value) {
    const auto type = static_cast<TypeAdWarning>(value);
    // Empty entries in the list are skipped. Only the first record of a type is read and reset.
    auto item = std::find_if(items.begin(), items.end(), [type](const auto& i) { return i && i->AdsType == type; });
    if (item == items.end()) continue;
    dic[fmt::format("ad_reward_watched_{}_event", AdWarningName(type))] = (*item)->NumberOfWatching;
    (*item)->NumberOfWatching = 0;
  }
}

// Gives the highest opened creature over the player's planets, on the scale that CatWasOpened
// uses. If CreaturesPerPlanet were 10, planet 0 with 10 opened creatures gives 0 + 10 - 1 = 9 and
// planet 1 with 3 gives 10 + 3 - 1 = 12, so the result is 12.
int32_t Analytics::GetCurrentCreature() {
  if (!PlayerData::DataPlanets) return 0;
  const PlanetsDB& db = PlanetsDB::Current();
  int32_t creature = 0;
  PlayerPlanetsDataWrapper& planets = *PlayerData::DataPlanets;
  for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
    PlanetItemWrapper* planet = planets.GetPlanetByIndex(index);
    // Event reward planets are left out, so their ids do not raise the result.
    if (!planet || db.IsEventRewardPlanet(planet->GetIdPlanet())) continue;
    const int32_t number =
        planet->GetIdPlanet() * CreaturesPerPlanet + planet->PlanetProgressData->GetNumberOpenedCreatures() - 1;
    // The search starts from 0, which also covers planet 0 with nothing opened: its number would
    // be -1.
    creature = std::max(creature, number);
  }
  return creature;
}

// The level is the number of times the improvement was bought on planet 0. A missing planet and an
// improvement without a record both give 0.
int32_t Analytics::GetFixedLevel(TypeImprovement type) {
  PlanetItemWrapper* first = FirstPlanet();
  if (!first) return 0;
  // Read without the wrapper, which would add a missing record to the save.
  for (const auto& improvement : first->GetData().PlanetProgressData.Improvements)
    if (improvement && improvement->id == static_cast<int32_t>(type)) return improvement->timesBought;
  return 0;
}

// Sets the two referrer properties one at a time, apart from the dictionary that
// SetMainUsersProperties builds, and does nothing while productAnalytics is not set.
void Analytics::SetTrafficParametr() {
  if (!productAnalytics) return;
  const ReferrerReceiver referrer;
  productAnalytics->SetUserProperty("Referrer_Type", referrer.GetTypeReferrer());
  productAnalytics->SetUserProperty("Referrer_String", referrer.GetFullReferrerString());
}
