#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/PlayerAchievementData.h"
#include "core/data/TypeAchievement.h"
#include "core/data/TypeRace.h"
#include "engine/core/Event.h"

// The achievement levels the player has unlocked and the counters of player actions they are measured by. Game code
// reports actions here; each report changes its counter first and raises its event afterwards, so a watcher reads
// the new value from the argument and from the query alike.
class PlayerAchievementDataWrapper {
 public:
  using Items = std::vector<std::shared_ptr<AchievementItem>>;

  // A player who kept the longest idle time above this has done nothing long enough.
  static constexpr int32_t IdleTimeForDoingNothing = 10;

  // The statistics wrapper must exist already: a save that never went through the one-time clear is cleared here.
  explicit PlayerAchievementDataWrapper(PlayerAchievementData& data);
  PlayerAchievementDataWrapper(const PlayerAchievementDataWrapper&) = delete;
  PlayerAchievementDataWrapper& operator=(const PlayerAchievementDataWrapper&) = delete;

  engine::Event<int32_t> NumberOfClicksIsChangedEvent;
  engine::Event<int32_t> NumberOfMergesIsChangedEvent;
  engine::Event<int32_t> NumberOfPurchasedUpgradesIsChangedEvent;
  engine::Event<int32_t> NumberOfMaxLevelUpgradesIsChangedEvent;
  engine::Event<int32_t> ChoseWayOfEvolutionEvent;    // the chosen TypeRace
  engine::Event<int32_t> SuperCreatureIsOpenedEvent;  // the planet's TypeRace
  engine::Event<int32_t> CreatureCollectionRefreshEvent;
  engine::Event<int32_t> PurchaseCreatureEvent;
  engine::Event<int32_t> CollectFromPiggyBankEvent;
  engine::Event<int32_t> CollectFromFullPiggyBankEvent;
  engine::Event<int32_t> OpenSettingsEvent;
  engine::Event<int32_t> OpenCreditsEvent;
  engine::Event<int32_t> EraSwitchEvent;
  engine::Event<int32_t> ReturnToTheGameEvent;
  engine::Event<int32_t> PlayerDidNothing;
  engine::Event<int32_t> SpaceMissionIsComplitedEvent;
  engine::Event<int32_t> PurchasePlanetEvent;
  engine::Event<int32_t> UnlockAchievementEvent;

  PlayerAchievementData& GetData() { return Data(); }

  // Reports.
  void AddToValueOfClicks();
  void AddToValueOfMerges();
  void PurchaseUpgrade(bool isLastLevel);
  void ChooseWayOfEvolution(TypeRace race);
  void SayAboutOpenedSuperCreature(TypeRace race);
  // Raises the size of the player's creature collection.
  void CreatureCollectionRefresh();
  void ComplitePurchasingCreature();
  void CollectFromPiggyBank();
  void CollectFromFullPiggyBank();
  void OpenSettings();
  void OpenCredits();
  void SwitchBetweenEras();
  void SayAboutReturnToTheGame();
  // Keeps only the longest idle time.
  void SetIdleTime(int32_t time);
  void SayAboutComplitenessOfSpaceMission();
  void SayAboutPurchasedPlanet();
  // -1 when the achievements screen opens, else the number of unlocked levels.
  void SayAboutUnlockAchievement(bool isOpenPopup);

  // Counters.
  int32_t GetNumberOfClicks() const { return Data().AchievementClick; }
  int32_t GetNumberOfMerges() const { return Data().AchievementMerge; }
  int32_t GetNumberOfMaxLevelUpgrades() const { return Data().AchievementMaxLevelUpgrades; }
  int32_t GetIdleTimeLength() const { return Data().AchievementIdleLength; }
  int32_t GetNumberOfAchievementPurchaseUpgrades() const { return Data().AchievementPurchaseUpgrades; }
  int32_t GetNumberOfPurchasingCreatures() const { return Data().AchievementPurchaseCreature; }
  int32_t GetNumberOfCollectingFromPiggyBank() const { return Data().AchievementCollectFromPiggyBank; }
  int32_t GetNumberOfSwitchingBetweenEras() const { return Data().AchievementSwitchBetweenEras; }
  int32_t GetNumberOfReturnsToTheGame() const { return Data().AchievementReturnToTheGame; }
  int32_t GetNumberOfComplitedSpaceMission() const { return Data().AchievementSpaceMissions; }
  int32_t GetNumberOfPurchasedPlanets() const { return Data().AchievementPlanetPurchase; }
  int32_t GetMaxIdleTime() const { return Data().AchievementIdleLength; }
  bool PlayerAlreadyDidNothing() const { return Data().AchievementIdleLength > IdleTimeForDoingNothing; }

  // Unlocked levels.
  int32_t GetNumberOfUnlockAchievements() const;
  int32_t GetNumberOfUnlockedAchievements() const { return GetNumberOfUnlockAchievements(); }
  int32_t GetNumberOfRewardedAchievements() const;
  // The first level with this key, or null.
  std::shared_ptr<AchievementItem> GetAchievementItem(const std::string& key) const;
  // The number of unlocked levels of the kind is the level reached.
  int32_t GetLevelOfAchievement(TypeAchievement typeAchievement) const;
  Items GetAchievementsByType(TypeAchievement typeAchievement) const;

  // Adds nothing when this kind already holds the key.
  void AddAchievement(TypeAchievement typeAchievement, const std::string& key);
  void DeleteAchievements(TypeAchievement type);
  // Empties the levels and zeroes every counter.
  void ClearAllAchievements();

  // Clears every event and lets go of the record; the wrapper is not used afterwards.
  void Dispose();

 private:
  PlayerAchievementData& Data() const;

  PlayerAchievementData* playerAchievementData;
};
