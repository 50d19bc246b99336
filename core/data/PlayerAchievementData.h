/*
 * Stores the unlocked achievements beside one running total for each watched activity, all of it
 * saved together.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/AchievementItem.h"
#include "engine/json/Record.h"

// Unlocked achievements and the counters the achievement watchers follow.
struct PlayerAchievementData {
  std::vector<std::shared_ptr<AchievementItem>> Achievements;
  // The totals are kept apart from the list above, so changing a counter does not by itself add an
  // achievement.
  int32_t AchievementClick = 0;
  int32_t AchievementMerge = 0;
  int32_t AchievementPurchaseUpgrades = 0;
  int32_t AchievementPurchaseCreature = 0;
  int32_t AchievementCollectFromPiggyBank = 0;
  int32_t AchievementSwitchBetweenEras = 0;
  int32_t AchievementReturnToTheGame = 0;
  int32_t AchievementSpaceMissions = 0;
  int32_t AchievementPlanetPurchase = 0;
  int32_t AchievementMaxLevelUpgrades = 0;
  int32_t AchievementIdleLength = 0;
};
// A new counter must be named here as well as declared above; otherwise it would start at 0 again
// after each load.
ENGINE_RECORD(PlayerAchievementData, Achievements, AchievementClick, AchievementMerge, AchievementPurchaseUpgrades,
              AchievementPurchaseCreature, AchievementCollectFromPiggyBank, AchievementSwitchBetweenEras,
              AchievementReturnToTheGame, AchievementSpaceMissions, AchievementPlanetPurchase,
              AchievementMaxLevelUpgrades, AchievementIdleLength)
