#pragma once

#include <cstdint>
#include <vector>

#include "core/data/TypeMoney.h"
#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/models/QuestData.h"
#include "engine/json/Record.h"

// The quest packs of "Quests". The three tables are indexed by QuestType; CountRewards (the reward of each quest
// level) is not saved, so it always has these values.
struct QuestsModel : IExperimentDataModel {
  static constexpr int PackSize = 6;

  std::vector<QuestData> CurrentPack;  // empty until the first pack is made
  int32_t CurrentQuestIndex = 0;
  int32_t PackLevel = -1;
  bool HasSeenQuests = false;
  bool CompletedFirstQuestsPacks = false;
  double LastUpdateTimestamp = 0;
  double UpdateCycleTime = 10800;
  std::vector<float> TypeValues{100, 20, 15, 25, 180, 1, 0.5f};
  std::vector<TypeMoney> TypeRewards{TypeMoney::Coin,    TypeMoney::Coin,    TypeMoney::Diamond, TypeMoney::Coin,
                                     TypeMoney::Diamond, TypeMoney::Diamond, TypeMoney::Diamond};
  std::vector<std::vector<int32_t>> CountRewards{{60, 120, 180, 240, 300, 360, 420},
                                                 {70, 140, 210, 280, 350, 420, 490},
                                                 {1, 2, 2, 3, 4, 4, 5},
                                                 {60, 120, 180, 240, 300, 360, 420},
                                                 {1, 2, 2, 3, 4, 4, 5},
                                                 {1, 2, 3, 0, 0, 0, 0},
                                                 {2, 2, 3, 3, 4, 5, 5}};

  void Initialize() override {}
};
ENGINE_RECORD(QuestsModel, CurrentPack, CurrentQuestIndex, PackLevel, HasSeenQuests, CompletedFirstQuestsPacks,
              LastUpdateTimestamp, UpdateCycleTime, TypeValues, TypeRewards)
