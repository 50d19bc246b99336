#pragma once

#include <cstdint>

// The group a bundle load or unload belongs to.
enum class TypeAssetBundleLoading : int32_t {
  Planet = 0,
  Creatures = 1,
};
