#pragma once

#include <cstdint>

// Kinds of the legacy graphics settings; nothing uses them any more.
enum class TypeGraphicSettings : int32_t {
  Resolution = 0,
  TextureQuality = 1,
  LodBias = 2,
  ShadowResolution = 3,
  ShadowDistance = 4,
};
