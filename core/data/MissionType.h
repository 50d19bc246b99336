/*
 * Lists the two mission kinds, with numbers that do not depend on their order.
 */
#pragma once

#include <cstdint>

enum class MissionType : int32_t {
  SimpleMission = 0,
  RareMission = 1,
};
