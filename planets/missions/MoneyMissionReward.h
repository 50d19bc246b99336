#pragma once

#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "planets/missions/IMissionReward.h"

// The coins or diamonds of a mission row; a boosted one shows twice its amount in green.
class MoneyMissionReward : public engine::Component, public IMissionReward {
  ENGINE_COMPONENT(MoneyMissionReward, "GuiScripts.MissionFeatureScripts.MoneyMissionReward")

 public:
  static constexpr engine::Color BoostColor{0, 1, 0, 1};

  MissionRewardType missionRewardType = MissionRewardType::Coins;
  engine::Handle<engine::Text> moneyText;
  // The unboosted amount.
  double value = 0;

  engine::GameObject* GetGameObject() override { return game_object(); }
  MissionRewardType GetMissionRewardType() const override { return missionRewardType; }

  void Init(TypeMoney typeMoney, double amount, bool isBoost);
  void UpdateBoostValues();
};
