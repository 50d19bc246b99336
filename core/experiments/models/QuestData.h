#pragma once

#include <cstdint>

#include "core/data/QuestType.h"
#include "core/data/TypeMoney.h"
#include "engine/json/Record.h"

// One quest of the current pack: its target N, the progress towards it and its reward. N and the progress are
// 64-bit: a coins target grows with the income, which passes 32 bits mid-game.
struct QuestData {
  QuestType Type = QuestType::TapCreature;
  int32_t Level = 0;
  int64_t N = 0;
  int64_t Progress = 0;
  bool CollectedReward = false;
  bool SeenQuest = false;
  TypeMoney TypeMoneyReward = TypeMoney::Free;
  double RewardCount = 0;

  // A target of 0 (coins under 1 a second) is done at once, so it shows full.
  float GetProgress() const {
    return N > 0 ? static_cast<float>(static_cast<double>(Progress) / static_cast<double>(N)) : 1.f;
  }
  bool IsDone() const { return Progress >= N; }
};
ENGINE_RECORD(QuestData, Type, Level, N, Progress, CollectedReward, SeenQuest, TypeMoneyReward, RewardCount)
