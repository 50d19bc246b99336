/*
 * Names one mission reward by kind and amount; the default is zero coins.
 */
#pragma once

#include "core/data/MissionRewardType.h"
#include "engine/json/Record.h"

struct MissionRewardData {
  MissionRewardType RewardType = MissionRewardType::Coins;
  double Value = 0;  // 0 for a creature
};
ENGINE_RECORD(MissionRewardData, RewardType, Value)
