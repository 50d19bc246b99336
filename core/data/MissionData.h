/*
 * Groups the kind of mission with its rewards, attached friends, player id and time in one record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/MissionRewardData.h"
#include "core/data/MissionType.h"
#include "engine/json/Record.h"

// The running mission.
struct MissionData {
  ::MissionType MissionType = ::MissionType::SimpleMission;
  // Copying a mission copies the pointers, so both copies share the same reward objects.
  std::vector<std::shared_ptr<MissionRewardData>> MissionRewards;
  std::vector<std::string> AttachedFriends;
  std::string PlayerID;
  double Time = 0;
};
ENGINE_RECORD(MissionData, MissionType, MissionRewards, AttachedFriends, PlayerID, Time)
