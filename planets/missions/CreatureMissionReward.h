#pragma once

#include "engine/core/Component.h"
#include "planets/missions/IMissionReward.h"

// The creature of a mission row; which one is decided when the rewards are taken.
class CreatureMissionReward : public engine::Component, public IMissionReward {
  ENGINE_COMPONENT(CreatureMissionReward, "GuiScripts.MissionFeatureScripts.CreatureMissionReward")

 public:
  engine::GameObject* GetGameObject() override { return game_object(); }
  MissionRewardType GetMissionRewardType() const override { return MissionRewardType::Creature; }
};
