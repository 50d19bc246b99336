#pragma once

#include "core/data/MissionRewardType.h"

namespace engine {
class GameObject;
}

// One reward view of a mission row: what it shows and where it is.
class IMissionReward {
 public:
  virtual ~IMissionReward() = default;
  virtual engine::GameObject* GetGameObject() = 0;
  virtual MissionRewardType GetMissionRewardType() const = 0;
};
