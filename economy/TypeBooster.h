#pragma once

#include <cstdint>

// Booster kinds; a booster timer keeps its kind in its first property.
enum class TypeBooster : int32_t {
  Money2xTimer = 0,
};
