#pragma once

#include <cstdint>

#include "core/data/QuestType.h"
#include "core/data/TypeMoney.h"
#include "engine/json/Record.h"

// One quest of the current pack: its target N, the progress towards it and its reward.
struct QuestData {
  QuestType Type = QuestType::TapCreature;
  int32_t Level = 0;
  int32_t N = 0;
  int32_t Progress = 0;
  bool CollectedReward = false;
  bool SeenQuest = false;
  TypeMoney TypeMoneyReward = TypeMoney::Free;
  double RewardCount = 0;

  float GetProgress() const { return static_cast<float>(Progress) / static_cast<float>(N); }
  bool IsDone() const { return Progress >= N; }
};
ENGINE_RECORD(QuestData, Type, Level, N, Progress, CollectedReward, SeenQuest, TypeMoneyReward, RewardCount)
