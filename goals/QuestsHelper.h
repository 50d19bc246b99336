#pragma once

#include <cstdint>

#include "engine/core/Event.h"

enum class QuestType : int32_t {
  TapCreature = 0,
  MergeCreatures = 1,
  BuyCreatures = 2,
  GetCreatures = 3,
  GainMoney = 4,
  BuyUpgrades = 5,
  FinishMissions = 6,
};

// Progress of the current quest. Until the quests exist no quest is running, so nothing counts.
class QuestsHelper {
 public:
  static void TrackProgress(QuestType /*type*/, int32_t /*value*/) {}
  static inline engine::Event<> OnQuestProgressChanged;
};
