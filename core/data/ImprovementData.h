/*
 * Keeps the purchase and activation state of one improvement, identified by a plain number instead
 * of the enum.
 */
#pragma once

#include <cstdint>

#include "core/data/TypeImprovement.h"
#include "engine/json/Record.h"

// One improvement of a planet.
struct ImprovementData {
  int32_t id = 0;  // TypeImprovement value
  int32_t mergesBeforeActivating = 0;
  bool IsAccessible = false;
  bool WasTheFirstPurchase = false;
  bool IsBoughtForUsing = false;
  // The only flag that starts true; a new improvement is still neither accessible nor bought.
  bool IsActive = true;
  bool IsShowed = false;
  int32_t level = 0;
  int32_t timesBought = 0;

  ImprovementData() = default;
  explicit ImprovementData(int32_t id_) : id(id_) {}
  // Stores the enum's number, so both constructors with an argument give the same record for the
  // same value.
  explicit ImprovementData(TypeImprovement kind) : id(static_cast<int32_t>(kind)) {}
};
ENGINE_RECORD(ImprovementData, id, mergesBeforeActivating, IsAccessible, WasTheFirstPurchase, IsBoughtForUsing,
              IsActive, IsShowed, level, timesBought)
