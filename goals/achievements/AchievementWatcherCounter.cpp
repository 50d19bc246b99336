/*
 * Reads the watcher's value through its member pointer, giving 0 without a counter or achievement
 * data.
 */
#include "goals/achievements/AchievementWatcherCounter.h"

#include "core/PlayerData.h"

namespace Achievements {

void AchievementWatcherCounter::SetActualValue() {
  ActualValue = counter && PlayerData::DataAchievement ? (PlayerData::DataAchievement.get()->*counter)() : 0;
}

}  // namespace Achievements
