#pragma once

#include <vector>

#include "engine/json/Record.h"

// Per region 1 to 3 of one planet (element region - 1): the bubble's info popup offers to skip its timer.
struct SkipBubbleTimerData {
  std::vector<bool> CanSkipBubbleTimerArray = std::vector<bool>(3, false);
};
ENGINE_RECORD(SkipBubbleTimerData, CanSkipBubbleTimerArray)
