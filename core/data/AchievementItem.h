/*
 * Pairs a kind of achievement with a text key and the state of its reward, and lists these fields
 * for the JSON record.
 */
#pragma once

#include <string>
#include <utility>

#include "core/data/TypeAchievement.h"
#include "engine/json/Record.h"

// An unlocked achievement.
struct AchievementItem {
  ::TypeAchievement TypeAchievement = ::TypeAchievement::Click;
  std::string Key;
  // Both constructors leave this false, so a new item starts with its reward still to be taken.
  bool IsRewardGotten = false;

  AchievementItem() = default;
  AchievementItem(::TypeAchievement typeAchievement, std::string key)
      : TypeAchievement(typeAchievement), Key(std::move(key)) {}
};
ENGINE_RECORD(AchievementItem, TypeAchievement, Key, IsRewardGotten)
