/*
 * Follows one watched value and reports a level as achieved once the value reaches its target.
 * Start loads the level and its group, takes the actual value and only then subscribes; a raise
 * leads to AchievementDataChanged, which passes a reached level to AchievementController. Destroy
 * ends the subscription.
 */
#include "goals/achievements/AchievementWatcherBase.h"

#include <cmath>
#include <limits>

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "goals/AchievementController.h"

namespace Achievements {

void AchievementWatcherBase::Start() {
  // The first refresh only loads; the check against the target waits for a raise or for
  // Refresh(false).
  Refresh(true);
  SetActualValue();
  if (!PlayerData::DataAchievement) return;
  token = WatchedEvent(*PlayerData::DataAchievement).add(this, [this](int32_t value) {
    // A watcher stopped during this very raise still sees it once.
    if (!destroyed) AchievementDataChanged(value);
  });
}

void AchievementWatcherBase::Destroy() {
  destroyed = true;
  if (token && PlayerData::DataAchievement) WatchedEvent(*PlayerData::DataAchievement).remove(token);
  // 0 means not subscribed, so a second Destroy removes nothing.
  token = 0;
}

void AchievementWatcherBase::Refresh(bool isFirstRefresh) {
  LevelOfAchievement = PlayerData::DataAchievement ? PlayerData::DataAchievement->GetLevelOfAchievement(type) : 0;
  Achievements = AchievementDataBase::Current().GetGroupOfAchivements(type);
  if (!isFirstRefresh) AchievementDataChanged(ActualValue);
}

void AchievementWatcherBase::AchievementDataChanged(int32_t value) {
  SetActualValue();
  // HasLevel comes first: a missing level has the target -1, which a value of 0 would pass.
  if (HasLevel(LevelOfAchievement) && value >= GetTargetValue(LevelOfAchievement)) {
    engine::Log::warningf("Achievement {} = {}", TypeAchievementName(type), value);
    AchieveLevel(LevelOfAchievement);
  }
}

int32_t AchievementWatcherBase::GetTargetValue(int32_t level) const {
  if (!HasLevel(level)) return -1;
  // A target of 2.9 counts as 2. The limits below are needed, as converting a double outside the
  // int32_t range is undefined.
  const double target = std::trunc(Achievements->GetAchievement(level).TargetValue);
  if (std::isnan(target)) return -1;
  // A target beyond the 32-bit range is out of reach, not wrapped around.
  if (target >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (target <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(target);
}

float AchievementWatcherBase::GetProgress() const {
  const int32_t target = GetTargetValue(LevelOfAchievement);
  // Past the last level the target is -1, so a value of 0 or more shows as full; 25 of 100 gives
  // 0.25.
  if (target < ActualValue) return 1.0f;
  return static_cast<float>(ActualValue) / static_cast<float>(target);
}

bool AchievementWatcherBase::IsSaved(int32_t level) const {
  return HasLevel(level) && PlayerData::DataAchievement &&
         PlayerData::DataAchievement->GetAchievementItem(Achievements->GetKey(level)) != nullptr;
}

void AchievementWatcherBase::AchieveLevel(int32_t level) const {
  if (HasLevel(level)) AchievementController::Achieve(type, Achievements->GetKey(level));
}

int32_t AchievementWatcherBase::LevelWithTarget(int32_t value) const {
  // Only an exact target matches: with targets 10 and 50, 50 gives level 1 and 49 gives -1; of
  // equal targets the lowest level wins.
  for (int32_t level = 0; level < NumberOfLevels(); ++level)
    if (GetTargetValue(level) == value) return level;
  return -1;
}

}  // namespace Achievements
