/*
 * Turns a default-constructed record into a DOM and compares its top-level keys, in order, with a
 * list typed in by hand. Order counts because the DOM keeps the order in which fields are written.
 * Nested records are not entered, so a record whose keys matter needs its own row in the table.
 * The long statistics record is checked only by its key count and a few positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/SaveData.h"
#include "engine/json/Json.h"

namespace {

// T must be default-constructible. A fresh record is enough, because a field holding a null
// pointer still gets its key: SaveData lists EventsData although a new save has none.
template <class T>
std::vector<std::string> KeysOf() {
  const auto dom = engine::json::to_dom(T{});
  std::vector<std::string> keys;
  for (const auto& [key, value] : dom.items()) keys.push_back(key);
  return keys;
}

// A plain function pointer lets one table hold instances of the template for unrelated record
// types. It also delays building each DOM until the test runs, instead of doing so during static
// initialisation.
struct KeyCase {
  const char* record;
  std::vector<std::string> (*keys)();
  std::vector<std::string> expected;
};

// Written out by hand from the save format: a renamed or reordered field loses players' data.
const KeyCase kCases[] = {
    {"SaveData",
     KeysOf<SaveData>,
     {"version", "FirstSaveSynchronized", "LastSaveSynchronized", "SaveCount", "ResourcesData", "ProgressData",
      "StatisticData", "TimersData", "PlanetsData", "AchievementData", "VideoAdsData", "EventsData", "ExperimentData",
      "GraphicSettings", "NoAds", "MusicVolume", "SoundVolume"}},
    {"PlayerResourcesData",
     KeysOf<PlayerResourcesData>,
     {"NoAds", "Diamonds", "Money", "SpecialMoney", "DiamondsInSafe", "SpendedResourcesForUpgrades", "MoneyBox",
      "MoneyBoxes", "CurrentMissionData", "Friends", "Receipts", "BoughtHatsForEachCatInUniverse", "Capsules", "Cats",
      "StoreBoxes", "CatUniqIdCounter", "OwedStorePurchases"}},
    {"PlayerProgressData",
     KeysOf<PlayerProgressData>,
     {"NewIndexCapsule",
      "NewIndexStoreBox",
      "CreatureCollectionList",
      "PassedTutorialScenarios",
      "IsRegionsShowingFixed",
      "HasSeenFriendListPopup",
      "HasSeenSpaceMap",
      "HasSeenSpaceButton",
      "HasStartedFistMission",
      "HasFinishedMission",
      "HasAddedFriend",
      "HasUnlockedBoosters",
      "HasStartedBoosters",
      "HasUnlockedAchievements",
      "HasOpenedAchievements",
      "HasCollectedAchievements",
      "IsPlayerInvitedToDiscord",
      "SeenCollectionItemsCount",
      "HasSeenCreatureShop",
      "IsStepShown",
      "LootboxUnlockCounter",
      "CyborgsOpenedCounter",
      "HasUsedFreeLootbox",
      "VisitedShopAfterTutorial",
      "InAppPackCreaturesLevel",
      "InAppPackCreaturesLeft",
      "InAppPackCreaturesID",
      "NumberOfOpenedCatsInRegion",
      "CountOfBoughtCats",
      "CountOfBoughtCatsForMoney",
      "OpenedCatsInRegion",
      "LevelsOfUniverses",
      "NewActiveUniverse",
      "ActualRace",
      "MergeCount",
      "IsChoosedWayOfEvolution",
      "OpenedRaceCats",
      "improvements"}},
    {"PlayerTimersData", KeysOf<PlayerTimersData>, {"Timers", "NewSaveTime"}},
    {"TimerObject", KeysOf<TimerObject>, {"TypeTimer", "TimeStart", "TimeEnd", "TimerProperties"}},
    {"PlayerPlanetsData", KeysOf<PlayerPlanetsData>, {"IdActivePlanet", "PlanetsList"}},
    {"PlanetItem", KeysOf<PlanetItem>, {"IdPlanet", "PlanetProgressData", "PlanetResourceData", "PlanetCapsuleData"}},
    {"PlanetProgressData",
     KeysOf<PlanetProgressData>,
     {"Improvements", "CreatureShopInfoDatas", "OpenedRegions", "ActualRace", "IsChoosedWayOfEvolution",
      "HasChoosenSecondWayOfEvolution", "LastIssuedBubbleFirstWorldTime", "FirstSeenPlanet", "PlanetLevelData",
      "MergeCount"}},
    {"PlanetResourceData",
     KeysOf<PlanetResourceData>,
     {"Capsules", "Cretures", "StoreBoxes", "CreaturePackBoxes", "HasBoughtChest"}},
    {"CreatureItem", KeysOf<CreatureItem>, {"UniqueId", "Id", "IdRegion", "Position", "IsShowedLight"}},
    {"CatItem", KeysOf<CatItem>, {"UniqueId", "Id", "IdRegion", "Position", "IsShowedLight"}},
    {"StoreBoxItem", KeysOf<StoreBoxItem>, {"Index", "IdCat", "IdRegion", "IsPremium", "Position"}},
    {"PlanetCapsuleRegionData",
     KeysOf<PlanetCapsuleRegionData>,
     {"Capsules", "LastActivationTime", "ChargeTime", "BubblesCount", "MaxBubbleCount", "IsFirstBubble"}},
    {"ImprovementData",
     KeysOf<ImprovementData>,
     {"id", "mergesBeforeActivating", "IsAccessible", "WasTheFirstPurchase", "IsBoughtForUsing", "IsActive", "IsShowed",
      "level", "timesBought"}},
    {"MissionData", KeysOf<MissionData>, {"MissionType", "MissionRewards", "AttachedFriends", "PlayerID", "Time"}},
    {"PlayerVideoAdsData",
     KeysOf<PlayerVideoAdsData>,
     {"AdLastUse", "AdCounter", "TimerRechargeTime", "MaxAllowedAdShows", "SettingsVersion", "IdQuota",
      "AllAdsTimerRechargeTime", "AllMaxAllowedAdShows", "AllAdLastUse", "NewInterstitialModelEnabled",
      "SeenInterstitialNormaly"}},
    {"PlayerGraphicSettings", KeysOf<PlayerGraphicSettings>, {"originalScreenWidth", "originalScreenHeight"}},
};

TEST(SaveDataKeys, RecordsWriteTheirKeysSpeltAndOrderedAsSaved) {
  // Vectors are equal only with the same length and order, so an added key fails as surely as a
  // missing one: if IsMutant began to be written, CreatureItem would have six keys instead of
  // five. EXPECT lets the remaining rows run, and the record name tells which one failed.
  for (const auto& c : kCases) EXPECT_EQ(c.keys(), c.expected) << c.record;
}

// The statistics record is long; its ends and its typo'd keys are the likely slips.
TEST(SaveDataKeys, StatisticsKeysAtTheEndsAndTheOddSpellings) {
  const auto keys = KeysOf<PlayerStatisticData>();
  // ASSERT ends the test here on a wrong count, since a shorter list would make an index such as
  // 91 read past its end.
  ASSERT_EQ(keys.size(), 94u);
  EXPECT_EQ(keys.front(), "IsIntoComicsShown");
  EXPECT_EQ(keys[3], "spendCrystalsAtLastSession");
  // The positions also catch changes that leave the count alone. With one key removed at index 10
  // and another added at index 60 there would still be 94, but this key would have moved to index
  // 12.
  EXPECT_EQ(keys[13], "NextCountTappedCatsForSendToAmplitude");
  EXPECT_EQ(keys[27], "IsUserPaing");
  EXPECT_EQ(keys[35], "NumberOfCrystallsIsConvertedToLootbox");
  EXPECT_EQ(keys[42], "ShowedRewardItemsInfo");
  // Two neighbours are pinned here, so swapping them is noticed as well.
  EXPECT_EQ(keys[49], "ShownIntroComics");
  EXPECT_EQ(keys[50], "ShownSecondComics");
  EXPECT_EQ(keys[91], "HideEventPlanetBug_haveAutorisation");
  // With 94 keys this is index 93, which closes the range opened by `front()`.
  EXPECT_EQ(keys.back(), "ShowedAdWarningPopups");
}

}  // namespace
