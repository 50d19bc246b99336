#pragma once

#include <vector>

#include "core/data/TypeRace.h"
#include "goals/achievements/AchievementWatcherCounter.h"

class PlanetProgressDataWrapper;

namespace Achievements {

// The size of the creature collection; the last level asks for every different creature.
class AchievementWatcherUnlockCreatures final : public AchievementWatcherBase {
 public:
  AchievementWatcherUnlockCreatures() : AchievementWatcherBase(TypeAchievement::UnlockCreatures) {}
  int32_t GetTargetValue(int32_t level) const override;

 protected:
  void SetActualValue() override;
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.CreatureCollectionRefreshEvent;
  }
};

// Level n is region n: the most creatures opened in it on one planet, one more when that planet opened the next.
class AchievementWatcherFinishEra final : public AchievementWatcherBase {
 public:
  AchievementWatcherFinishEra() : AchievementWatcherBase(TypeAchievement::FinishEra) {}
  float GetProgress() const override;

 protected:
  void SetActualValue() override;
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.CreatureCollectionRefreshEvent;
  }
  void AchievementDataChanged(int32_t value) override;
};

// The evolution choices: race levels (targets are races), then a level for having them all on the planets.
class AchievementWatcherChooseBase : public AchievementWatcherBase {
 public:
  using AchievementWatcherBase::AchievementWatcherBase;
  float GetProgress() const override { return -1.0f; }

 protected:
  void SetActualValue() override;
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.ChoseWayOfEvolutionEvent;
  }
  void AchievementDataChanged(int32_t race) override;
  virtual std::vector<TypeRace> GetNecessaryRacesForFullComleteness() const;
  virtual TypeRace GetPlanetRace(const PlanetProgressDataWrapper& planetProgress) const = 0;
  // Unlocks the last level once every needed race is on a planet of its own.
  void CheckGroup();
};

class AchievementWatcherChooseHybridOrCyborgs final : public AchievementWatcherChooseBase {
 public:
  AchievementWatcherChooseHybridOrCyborgs() : AchievementWatcherChooseBase(TypeAchievement::ChooseHybridsCyborgs) {}

 protected:
  TypeRace GetPlanetRace(const PlanetProgressDataWrapper& planetProgress) const override;
};

class AchievementWatcherChooseRobotsOrBiomasses final : public AchievementWatcherChooseBase {
 public:
  AchievementWatcherChooseRobotsOrBiomasses() : AchievementWatcherChooseBase(TypeAchievement::ChooseRobotBiomass) {}

 protected:
  TypeRace GetPlanetRace(const PlanetProgressDataWrapper& planetProgress) const override;
};

class AchievementWatcherChooseTemplarsOrChaoses final : public AchievementWatcherChooseBase {
 public:
  AchievementWatcherChooseTemplarsOrChaoses()
      : AchievementWatcherChooseBase(TypeAchievement::ChooseTemplarsAndChaos) {}

 protected:
  TypeRace GetPlanetRace(const PlanetProgressDataWrapper& planetProgress) const override;
};

// Every last way of evolution, checked only once more than three planets exist.
class AchievementWatcherChooseAllLastWays final : public AchievementWatcherChooseBase {
 public:
  AchievementWatcherChooseAllLastWays() : AchievementWatcherChooseBase(TypeAchievement::ChooseAllTypes) {}
  void Validate() override;

 protected:
  void AchievementDataChanged(int32_t race) override;
  std::vector<TypeRace> GetNecessaryRacesForFullComleteness() const override;
  TypeRace GetPlanetRace(const PlanetProgressDataWrapper& planetProgress) const override;
};

// A race level per super creature, and two summary levels last: the one before last for the second, the last for
// the fifth unlocked level.
class AchievementWatcherSuperCreature final : public AchievementWatcherBase {
 public:
  AchievementWatcherSuperCreature() : AchievementWatcherBase(TypeAchievement::SuperCreature) {}
  float GetProgress() const override { return -1.0f; }
  void Validate() override;

 protected:
  void SetActualValue() override {}
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.SuperCreatureIsOpenedEvent;
  }
  void AchievementDataChanged(int32_t race) override;
};

// Improvements at their top level: level 0 over all planets, levels 1 and 2 planet 0, level L planet L - 2.
class AchievementWatcherUpgradeLevel final : public AchievementWatcherBase {
 public:
  AchievementWatcherUpgradeLevel() : AchievementWatcherBase(TypeAchievement::UpgradeMaxLevel) {}
  float GetProgress() const override;
  // -1 sums every planet.
  static int32_t CountAtMaxLevel(int32_t planet);
  static int32_t PlanetOfLevel(int32_t level) { return level == 0 ? -1 : level == 1 ? 0 : level - 2; }

 protected:
  void SetActualValue() override {}
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.NumberOfMaxLevelUpgradesIsChangedEvent;
  }
  void AchievementDataChanged(int32_t value) override;
};

// Level 0 only by opening the achievements screen (-1); then the number of unlocked levels, the last one asking for
// every level of the catalogue.
class AchievementWatcherUnlockAchievements final : public AchievementWatcherBase {
 public:
  AchievementWatcherUnlockAchievements() : AchievementWatcherBase(TypeAchievement::UnlockAchievements) {}
  int32_t GetTargetValue(int32_t level) const override;
  float GetProgress() const override;
  void Validate() override;

 protected:
  void SetActualValue() override;
  engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const override {
    return data.UnlockAchievementEvent;
  }
  void AchievementDataChanged(int32_t value) override;
};

}  // namespace Achievements
