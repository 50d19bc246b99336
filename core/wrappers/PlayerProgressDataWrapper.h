/*
 * Gives the rest of the game a typed view of one progress record. The accessors read and write its
 * fields directly, without a copy or an event, so a change is visible at once to whoever holds the
 * record. Construction patches the record first and then builds the creature collection wrapper
 * over its list. The tutorial-style flags are latches that these methods can set but not clear,
 * while the shop, lootbox and creature pack values take whatever the caller passes.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/data/PlayerProgressData.h"
#include "core/data/TypeTutorialScenario.h"
#include "core/wrappers/CreatureCollectionWrapper.h"

// The player's one-shot progress flags, narrative steps, passed tutorial scenarios, board index counters and the
// state of a bought creature pack.
class PlayerProgressDataWrapper {
 public:
  // Sizes the step list when it is empty. A record that already holds steps keeps its length, so
  // raising this number does not extend older lists, and HasSeenNarrativeStep would throw for the
  // added steps.
  static constexpr int32_t NarrativeStepCount = 15;
  // More hand merges than this unlock the achievements for a player who predates them.
  static constexpr int32_t HandMergesToUnlockAchievements = 15;

  // The statistics wrapper must exist already.
  explicit PlayerProgressDataWrapper(PlayerProgressData& data);

  PlayerProgressData& GetData() { return *playerProgressData; }

  // The index of the next capsule / store box; saved, so numbering goes on after a restart.
  int32_t GetNextIndexCapsule() { return ++playerProgressData->NewIndexCapsule; }
  // The increment comes first: a stored 4 becomes 5 and 5 is returned, so the record holds the
  // last index handed out.
  int32_t GetNextIndexStoreBox() { return ++playerProgressData->NewIndexStoreBox; }
  int32_t GetLevelUniversity() const;

  bool IsTypeTutorialScenarioPassed(TypeTutorialScenario scenario) const;
  void SetTypeTutorialScenarioAsPass(TypeTutorialScenario scenario);
  // Counts entries, and SetTypeTutorialScenarioAsPass appends without looking for a duplicate, so
  // a scenario recorded twice counts twice.
  int32_t GetCountPassedTutorialScenarios() const;
  int32_t GetCollectionItemsSeenCount() const;
  CreatureCollectionWrapper& CreatureCollection() { return *creatureCollection; }

  // index must be 0..14.
  bool HasSeenNarrativeStep(int32_t index) const;
  void SetNarrativeStepSeen(int32_t index);

  void SetSeenFriendListPopup() { playerProgressData->HasSeenFriendListPopup = true; }
  bool HasSeenFriendListPopup() const { return playerProgressData->HasSeenFriendListPopup; }
  // Leaves the button flag alone; the initializer derives that one from this when a wrapper is
  // next built over the record.
  void SetSeenSpaceMap() { playerProgressData->HasSeenSpaceMap = true; }
  bool HasSeenSpaceMap() const { return playerProgressData->HasSeenSpaceMap; }
  void SetSeenSpaceMapButton() { playerProgressData->HasSeenSpaceButton = true; }
  bool HasSeenSpaceMapButton() const { return playerProgressData->HasSeenSpaceButton; }
  void SetHasStartedFistMission() { playerProgressData->HasStartedFistMission = true; }
  bool HasStartedFistMission() const { return playerProgressData->HasStartedFistMission; }
  void SetHasFinishedMission() { playerProgressData->HasFinishedMission = true; }
  bool HasFinishedMission() const { return playerProgressData->HasFinishedMission; }
  void SetHasAddedFriend() { playerProgressData->HasAddedFriend = true; }
  bool HasAddedFriend() const { return playerProgressData->HasAddedFriend; }
  void SetHasStartedBoosters() { playerProgressData->HasStartedBoosters = true; }
  bool HasStartedBoosters() const { return playerProgressData->HasStartedBoosters; }
  void UnlockBoosters() { playerProgressData->HasUnlockedBoosters = true; }
  bool HasUnlockedBoosters() const { return playerProgressData->HasUnlockedBoosters; }
  // The constructor can set this flag too, from the hand merge count.
  void UnlockAchievements() { playerProgressData->HasUnlockedAchievements = true; }
  bool HasUnlockedAchievements() const { return playerProgressData->HasUnlockedAchievements; }

  bool HasSeenCreatureShop() const { return playerProgressData->HasSeenCreatureShop; }
  void SetHasSeenCreatureShop(bool v) { playerProgressData->HasSeenCreatureShop = v; }
  bool HasUsedFreeLootbox() const { return playerProgressData->HasUsedFreeLootbox; }
  void SetHasUsedFreeLootbox(bool v) { playerProgressData->HasUsedFreeLootbox = v; }
  int32_t LootboxUnlockCounter() const { return playerProgressData->LootboxUnlockCounter; }
  void SetLootboxUnlockCounter(int32_t v) { playerProgressData->LootboxUnlockCounter = v; }
  bool VisitedShopAfterTutorial() const { return playerProgressData->VisitedShopAfterTutorial; }
  void SetVisitedShopAfterTutorial(bool v) { playerProgressData->VisitedShopAfterTutorial = v; }
  int32_t CyborgsOpenedCounter() const { return playerProgressData->CyborgsOpenedCounter; }
  void SetCyborgsOpenedCounter(int32_t v) { playerProgressData->CyborgsOpenedCounter = v; }
  // The pack's count, id and level are stored separately and unchecked, so the caller keeps them
  // in step.
  int32_t InAppPackCreaturesLeft() const { return playerProgressData->InAppPackCreaturesLeft; }
  void SetInAppPackCreaturesLeft(int32_t v) { playerProgressData->InAppPackCreaturesLeft = v; }
  int32_t InAppPackCreaturesID() const { return playerProgressData->InAppPackCreaturesID; }
  void SetInAppPackCreaturesID(int32_t v) { playerProgressData->InAppPackCreaturesID = v; }
  int32_t InAppPackCreaturesLevel() const { return playerProgressData->InAppPackCreaturesLevel; }
  void SetInAppPackCreaturesLevel(int32_t v) { playerProgressData->InAppPackCreaturesLevel = v; }
  bool IsPlayerInvitedToDiscord() const { return playerProgressData->IsPlayerInvitedToDiscord; }
  void SetIsPlayerInvitedToDiscord(bool v) { playerProgressData->IsPlayerInvitedToDiscord = v; }

 private:
  // Not owned: the record must outlive the wrapper.
  PlayerProgressData* playerProgressData;
  // Built in the constructor body, after the record is patched, from the record's own list.
  std::unique_ptr<CreatureCollectionWrapper> creatureCollection;
};
