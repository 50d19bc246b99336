#pragma once

#include <cstdint>

// What a creature's behaviour is doing now.
enum class StateAI : int32_t {
  // Nothing: the next update chooses.
  None = 0,
  Idle = 1,
  Walk = 2,
};
