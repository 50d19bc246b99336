#pragma once

#include <string>
#include <vector>

#include "core/data/MissionRewardType.h"
#include "core/data/TypeMoney.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "planets/missions/IMissionReward.h"
#include "planets/missions/MoneyMissionReward.h"

// The reward views of one mission row, made from their templates under the row's container.
class MissionRewards {
 public:
  struct RewardTemplate {
    std::string path;
    MissionRewardType type = MissionRewardType::Coins;
  };

  engine::Handle<engine::RectTransform> parentForRewardItems;
  std::vector<RewardTemplate> rewardTemplates;
  std::vector<engine::Handle<MoneyMissionReward>> moneyMissionRewardList;

  // Once per row: the kinds the templates make.
  void Init();
  void AddMoneyReward(TypeMoney typeMoney, double value, bool isBoost);
  void AddCreatureReward();
  // Every money view still there shows its boosted amount.
  void UpdateBoostedReward();
  // Destroys every reward view under the container at once.
  void Clean();

  // A new view of the first template of that kind, its component T; null without such a template.
  template <class T>
  T* CreateMissionRewardObject(MissionRewardType rewardType) {
    if (!parentForRewardItems) return nullptr;
    for (const RewardTemplate& kind : templatesOfRewards) {
      if (kind.type != rewardType) continue;
      engine::GameObject* view = engine::Templates::instantiate(kind.path, parentForRewardItems->transform());
      return view ? view->get_component<T>() : nullptr;
    }
    return nullptr;
  }

 private:
  std::vector<RewardTemplate> templatesOfRewards;
  bool inited = false;
};
