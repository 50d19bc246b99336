/*
 * Gathers the player's one-time flags, unlock counters and tutorial history, together with the old
 * single-world progress that the migrations convert. The record has no logic of its own: other
 * code sets the fields, and the list at the end decides which of them reach the save. Lists of
 * shared pointers are copied shallowly, so a copied record still points to the same collection
 * items, regions and improvements.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/CountBoughtCats.h"
#include "core/data/CreatureCollectionItem.h"
#include "core/data/ImprovementData.h"
#include "core/data/RaceCatInfo.h"
#include "core/data/RegionInfo.h"
#include "core/data/TypeRace.h"
#include "core/data/TypeTutorialScenario.h"
#include "engine/json/Record.h"

// Progress flags and counters of the player.
struct PlayerProgressData {
  // The saved counterpart of IndexCapsule, which stays in memory only; the same holds for
  // NewIndexStoreBox and IndexStoreBox.
  int32_t NewIndexCapsule = 0;
  int32_t NewIndexStoreBox = 0;
  std::vector<std::shared_ptr<CreatureCollectionItem>> CreatureCollectionList;  // empty until made
  // A list rather than a set, so it keeps the order and does not itself prevent the same scenario
  // from being added twice.
  std::vector<TypeTutorialScenario> PassedTutorialScenarios;                    // in passing order
  bool IsRegionsShowingFixed = false;
  bool HasSeenFriendListPopup = false;
  bool HasSeenSpaceMap = false;
  bool HasSeenSpaceButton = false;
  bool HasStartedFistMission = false;
  bool HasFinishedMission = false;
  bool HasAddedFriend = false;
  bool HasUnlockedBoosters = false;
  bool HasStartedBoosters = false;
  bool HasUnlockedAchievements = false;
  bool HasOpenedAchievements = false;
  bool HasCollectedAchievements = false;
  bool IsPlayerInvitedToDiscord = false;
  int32_t SeenCollectionItemsCount = 0;
  bool HasSeenCreatureShop = false;
  // std::vector<bool> packs its flags into bits, so an element cannot be bound to a bool&. Being
  // empty at first, it must be given its size before a step is indexed.
  std::vector<bool> IsStepShown;  // one flag per narrative step; empty until the progress wrapper makes it
  int32_t LootboxUnlockCounter = 0;
  int32_t CyborgsOpenedCounter = 0;
  bool HasUsedFreeLootbox = false;
  bool VisitedShopAfterTutorial = false;
  int32_t InAppPackCreaturesLevel = 0;
  int32_t InAppPackCreaturesLeft = 0;
  int32_t InAppPackCreaturesID = 0;
  // Legacy fields of the single-world game, read only by the migrations.
  std::vector<int32_t> NumberOfOpenedCatsInRegion{1};
  // The braces above give NumberOfOpenedCatsInRegion one element of value 1, meaning one opened
  // cat in region 0. This list starts with no elements, so its size must be checked first.
  std::vector<int32_t> CountOfBoughtCats;
  std::vector<std::shared_ptr<::CountBoughtCats>> CountOfBoughtCatsForMoney;
  std::vector<std::shared_ptr<RegionInfo>> OpenedCatsInRegion;
  std::vector<int32_t> LevelsOfUniverses;
  int32_t ActiveUniverse = 0;  // not saved
  // This value is saved while ActiveUniverse is not, so after a load only this one carries the
  // stored universe.
  int32_t NewActiveUniverse = 0;
  TypeRace ActualRace = TypeRace::Simple;
  int32_t MergeCount = 0;
  bool IsChoosedWayOfEvolution = false;
  std::vector<RaceCatInfo> OpenedRaceCats;
  int32_t IndexCapsule = 0;   // not saved
  int32_t IndexStoreBox = 0;  // not saved
  // The lower-case name is also the name in the record list, so renaming the field changes what
  // the save calls it.
  std::vector<std::shared_ptr<ImprovementData>> improvements;
};
// Fields missing from this list, namely ActiveUniverse, IndexCapsule and IndexStoreBox, fall back
// to 0 in a newly loaded record.
ENGINE_RECORD(PlayerProgressData, NewIndexCapsule, NewIndexStoreBox, CreatureCollectionList, PassedTutorialScenarios,
              IsRegionsShowingFixed, HasSeenFriendListPopup, HasSeenSpaceMap, HasSeenSpaceButton, HasStartedFistMission,
              HasFinishedMission, HasAddedFriend, HasUnlockedBoosters, HasStartedBoosters, HasUnlockedAchievements,
              HasOpenedAchievements, HasCollectedAchievements, IsPlayerInvitedToDiscord, SeenCollectionItemsCount,
              HasSeenCreatureShop, IsStepShown, LootboxUnlockCounter, CyborgsOpenedCounter, HasUsedFreeLootbox,
              VisitedShopAfterTutorial, InAppPackCreaturesLevel, InAppPackCreaturesLeft, InAppPackCreaturesID,
              NumberOfOpenedCatsInRegion, CountOfBoughtCats, CountOfBoughtCatsForMoney, OpenedCatsInRegion,
              LevelsOfUniverses, NewActiveUniverse, ActualRace, MergeCount, IsChoosedWayOfEvolution, OpenedRaceCats,
              improvements)
