/*
 * Accumulates what the player has done, seen, earned and spent, both over the whole game and since
 * the last daily report. It is plain storage: callers raise the counters and set the flags, and
 * nothing here keeps a total in step with its daily partner. A caller that records an event must
 * therefore update each affected field, and a daily reset must clear the daily fields one by one
 * without touching the totals.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/AdsRewardTypeItem.h"
#include "core/data/TypeAdWarning.h"
#include "engine/json/Record.h"

// Statistics of the player. The ...Daily counters count since the last daily analytics report.
struct PlayerStatisticData {
  bool IsIntoComicsShown = false;
  // False in a new record too, so it says nothing about a first play until other code sets it.
  bool IsFirstPlay = false;
  int32_t Session = 0;
  // The lower-case initial is part of the name passed to the record list, so tidying the spelling
  // would rename the saved field.
  double spendCrystalsAtLastSession = 0;
  double spendCoinsAtLastSession = 0;
  double SpentDiamondForAllGame = 0;
  double SpentCoinsForAllGame = 0;
  int32_t CountOpenedCatsShop = 0;
  int32_t CountOpenedUpgradeShop = 0;
  int32_t CountOpenedWiki = 0;
  int32_t CountChangeRegions = 0;
  int32_t CountGotX2Effect = 0;
  // The whole-number counters are int32_t and hold at most 2,147,483,647. Adding beyond that is
  // undefined behaviour in C++, so large amounts belong in the double fields.
  int32_t CountGlobalTappedCats = 0;
  // The one number here that does not start at 0. To reset the record, assign a new
  // PlayerStatisticData rather than zeroing the fields, or this start value is lost.
  int32_t NextCountTappedCatsForSendToAmplitude = 100;
  // Independent of FixOfferTimerInStore; setting one leaves the other as it was.
  bool fixOfferTimer = false;
  bool FixOfferTimerInStore = false;
  bool FirstSeenOfferInStore = false;
  bool IsInformatedAboutHybrids = false;
  bool IsWikiOpened = false;
  int32_t ValueOfBoughtCatsForCoins = 0;
  int32_t ValueOfBoughtCatsForDiamonds = 0;
  int32_t ValueOfBoughtImprovements = 0;
  int32_t ValueOfBoughtCreaturesChestInStore = 0;
  int32_t ValueOfHandMerges = 0;
  int32_t ValueOfMagnetMerges = 0;
  int32_t ValueOfAutoBurstBubbles = 0;
  int32_t ValueOfOpenedWikiPopup = 0;
  bool IsUserPaing = false;
  int32_t NumberOfMissionsCompleted = 0;
  int32_t SpaceMapOpenedTimes = 0;
  int32_t ValueOfWatchedInterstitial = 0;
  int32_t ValueOfWatchedInterstitialQorvexa = 0;
  int32_t ValueOfWatchedReward = 0;
  int32_t ValueOfAmountSharing = 0;
  // Amounts are doubles, which hold whole numbers exactly up to 9,007,199,254,740,992. Past that,
  // adding 1 may leave the value unchanged.
  double NumberOfCrystallsIsConvertedToCoins = 0;
  double NumberOfCrystallsIsConvertedToLootbox = 0;
  double NumberOfCrystallsIsConvertedToUpgrades = 0;
  bool IsUpdatePopupShowedVersion1p2 = false;
  bool IsAchievementWasCleared = false;
  double LastSessionDuration = 0;
  double NowSessionDuration = 0;
  double SaveTimeCheckPoint = 0;
  // Entries are shared pointers, so a copy of the statistics made for a report still sees later
  // changes to the same items.
  std::vector<std::shared_ptr<AdsRewardTypeItem>> ShowedRewardItemsInfo;
  bool HasUnlockedMergeScale = false;
  bool HasSeenChestInCreatureStore = false;
  int32_t NumberOfQuickBuyingCreatures = 0;
  int32_t ClicksPerMissions = 0;
  int32_t StartTapCreatureContextTutor = 0;
  int32_t StartBubbleTapContextTutor = 0;
  // A separate flag from IsIntoComicsShown, and both are saved, so code that changes one must
  // decide about the other as well.
  bool ShownIntroComics = false;
  bool ShownSecondComics = false;
  double LastSessionsAdsCount = 0;
  // Lifetime total, with EcGoldDaily as its daily partner; EcCrystalOverall pairs with
  // EcCrystalDaily in the same way. If 50 gold is to count in both, it has to be added to both.
  double EcGoldOverall = 0;
  double EcCrystalOverall = 0;
  double EcPlayerPaid = 0;
  int32_t EcInapshopOpened = 0;
  int32_t EcOffer1Opened = 0;
  int32_t EcOfferDwOpened = 0;
  // Starts at 0, so a reader must treat 0 as not yet recorded before working out how many days
  // have passed.
  double FirstDayTimestamp = 0;
  int32_t PreviousEventDay = 0;
  int32_t PreviousEventCreature = 0;
  double EcGoldDaily = 0;
  double EcCrystalDaily = 0;
  double GoldSpentDaily = 0;
  double CrystalsSpentDaily = 0;
  // This field and CrystalsToCoins lack the Daily ending although they stand among the daily
  // counters, so their position alone does not show when they are cleared.
  double CrystalsForUpgrades = 0;
  double CrystalsToCoins = 0;
  int32_t InterstitialADWatchedDaily = 0;
  int32_t RewardADWatchedDaily = 0;
  int32_t ClicksDaily = 0;
  int32_t StorePurchasesDaily = 0;
  int32_t UpgradesPurchasedDaily = 0;
  int32_t MergesCompletedDaily = 0;
  int32_t MissionsCompletedDaily = 0;
  int32_t CollectionOpenedDaily = 0;
  bool FirstSeenStrangeChestInStore = false;
  bool FirstSeenMegaTapInStore = false;
  // Four flags, all false. The parentheses matter: braces would be read as a list of element
  // values, not as a length and a fill value.
  std::vector<bool> FirstSeenCreaturePackInStore = std::vector<bool>(4, false);
  double RevenueDaily = 0;
  double RevenueOverall = 0;
  // The total has no suffix here, unlike RevenueOverall; its daily partner is
  // RewardedAdRevenueDaily. The interstitial pair below follows the same pattern.
  double RewardedAdRevenue = 0;
  double RewardedAdRevenueDaily = 0;
  double InterstitialAdRevenue = 0;
  double InterstitialAdRevenueDaily = 0;
  int32_t BubbleBoostActivatedDaily = 0;
  int32_t SpaceExchangeActivatedDaily = 0;
  int32_t WheelOfFortuneActivatedDaily = 0;
  int32_t QuestsCompletedDaily = 0;
  int32_t CurrentGameEventProgress = 0;
  int32_t RateUs = 0;
  bool FirstSeenEventCalendar = false;
  // An integer like its neighbour below, so it can hold values other than 0 and 1.
  int32_t HideEventPlanetBug_haveAutorisation = 0;
  int32_t HideEventPlanetBug_bugCatch = 0;
  std::vector<TypeAdWarning> ShowedAdWarningPopups;  // legacy
};
// Every member above is listed, so all statistics survive a restart. A new member needs an entry
// here, or it returns to its default on each load.
ENGINE_RECORD(PlayerStatisticData, IsIntoComicsShown, IsFirstPlay, Session, spendCrystalsAtLastSession,
              spendCoinsAtLastSession, SpentDiamondForAllGame, SpentCoinsForAllGame, CountOpenedCatsShop,
              CountOpenedUpgradeShop, CountOpenedWiki, CountChangeRegions, CountGotX2Effect, CountGlobalTappedCats,
              NextCountTappedCatsForSendToAmplitude, fixOfferTimer, FixOfferTimerInStore, FirstSeenOfferInStore,
              IsInformatedAboutHybrids, IsWikiOpened, ValueOfBoughtCatsForCoins, ValueOfBoughtCatsForDiamonds,
              ValueOfBoughtImprovements, ValueOfBoughtCreaturesChestInStore, ValueOfHandMerges, ValueOfMagnetMerges,
              ValueOfAutoBurstBubbles, ValueOfOpenedWikiPopup, IsUserPaing, NumberOfMissionsCompleted,
              SpaceMapOpenedTimes, ValueOfWatchedInterstitial, ValueOfWatchedInterstitialQorvexa, ValueOfWatchedReward,
              ValueOfAmountSharing, NumberOfCrystallsIsConvertedToCoins, NumberOfCrystallsIsConvertedToLootbox,
              NumberOfCrystallsIsConvertedToUpgrades, IsUpdatePopupShowedVersion1p2, IsAchievementWasCleared,
              LastSessionDuration, NowSessionDuration, SaveTimeCheckPoint, ShowedRewardItemsInfo, HasUnlockedMergeScale,
              HasSeenChestInCreatureStore, NumberOfQuickBuyingCreatures, ClicksPerMissions,
              StartTapCreatureContextTutor, StartBubbleTapContextTutor, ShownIntroComics, ShownSecondComics,
              LastSessionsAdsCount, EcGoldOverall, EcCrystalOverall, EcPlayerPaid, EcInapshopOpened, EcOffer1Opened,
              EcOfferDwOpened, FirstDayTimestamp, PreviousEventDay, PreviousEventCreature, EcGoldDaily, EcCrystalDaily,
              GoldSpentDaily, CrystalsSpentDaily, CrystalsForUpgrades, CrystalsToCoins, InterstitialADWatchedDaily,
              RewardADWatchedDaily, ClicksDaily, StorePurchasesDaily, UpgradesPurchasedDaily, MergesCompletedDaily,
              MissionsCompletedDaily, CollectionOpenedDaily, FirstSeenStrangeChestInStore, FirstSeenMegaTapInStore,
              FirstSeenCreaturePackInStore, RevenueDaily, RevenueOverall, RewardedAdRevenue, RewardedAdRevenueDaily,
              InterstitialAdRevenue, InterstitialAdRevenueDaily, BubbleBoostActivatedDaily, SpaceExchangeActivatedDaily,
              WheelOfFortuneActivatedDaily, QuestsCompletedDaily, CurrentGameEventProgress, RateUs,
              FirstSeenEventCalendar, HideEventPlanetBug_haveAutorisation, HideEventPlanetBug_bugCatch,
              ShowedAdWarningPopups)
