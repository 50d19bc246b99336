#pragma once

#include <cstdint>

#include "core/data/TypeMoney.h"
#include "engine/json/Record.h"

// One level of an improvement in the catalogue. Price is the planet-0 price; Balance scales it for the others.
struct ImprovementLevelInfo {
  float Value = 0;
  int64_t Price = 0;
  ::TypeMoney TypeMoney = ::TypeMoney::Coin;
};
ENGINE_RECORD(ImprovementLevelInfo, Value, Price, TypeMoney)
