/*
 * Holds one optional block of event data, null until something fills it.
 */
#pragma once

#include <memory>

#include "core/data/EventMergeGameData.h"
#include "engine/json/Record.h"

// Legacy; nothing reads it.
struct PlayerEventsData {
  std::shared_ptr<EventMergeGameData> NewYearEventData;
};
ENGINE_RECORD(PlayerEventsData, NewYearEventData)
