#pragma once

#include <cstdint>

#include "core/data/TypeAchievement.h"
#include "engine/core/Event.h"
#include "goals/achievements/AchievementDataBase.h"

class PlayerAchievementDataWrapper;

namespace Achievements {

class IAchievementWatcher {
 public:
  virtual ~IAchievementWatcher() = default;
  virtual TypeAchievement GetTypeAchievement() const = 0;
  virtual void Destroy() = 0;
  virtual void Refresh(bool isFirstRefresh) = 0;
  virtual float GetProgress() const = 0;
  virtual int32_t GetCurrentValue() const = 0;
  virtual int32_t GetTargetValue(int32_t level) const = 0;
  virtual void Validate() = 0;
};

// Follows one type: the next level to reach is the number of its saved levels. Start() must follow construction
// (it calls the overrides); it checks nothing, so no level is unlocked by it.
class AchievementWatcherBase : public IAchievementWatcher {
 public:
  explicit AchievementWatcherBase(TypeAchievement type) : type(type) {}

  void Start();
  TypeAchievement GetTypeAchievement() const override { return type; }
  // Drops the one subscription Start made.
  void Destroy() override;
  void Refresh(bool isFirstRefresh) override;
  float GetProgress() const override;
  int32_t GetCurrentValue() const override { return ActualValue; }
  // -1 for a level the group does not have (levels removed from the catalogue), so nothing is read outside it.
  int32_t GetTargetValue(int32_t level) const override;
  void Validate() override {}

  int32_t LevelOfAchievement = 0;
  const GroupAchievements* Achievements = nullptr;
  int32_t ActualValue = 0;

 protected:
  virtual void SetActualValue() = 0;
  virtual engine::Event<int32_t>& WatchedEvent(PlayerAchievementDataWrapper& data) const = 0;
  virtual void AchievementDataChanged(int32_t value);

  int32_t NumberOfLevels() const { return Achievements ? Achievements->GetNumberOfAchievements() : 0; }
  bool HasLevel(int32_t level) const { return level >= 0 && level < NumberOfLevels(); }
  bool IsSaved(int32_t level) const;
  // Unlocks the level through the controller.
  void AchieveLevel(int32_t level) const;
  // The first level whose target is the value, or -1.
  int32_t LevelWithTarget(int32_t value) const;

 private:
  TypeAchievement type;
  engine::EventToken token = 0;
  bool destroyed = false;
};

}  // namespace Achievements
