#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/AssetBundle.h"

// One open bundle of the registry with its use count.
struct AssetBundleInfo {
  std::shared_ptr<engine::AssetBundle> assetBundle;
  int32_t numberOfUsing = 1;
  std::string type;  // "creatures" or "regions"

  void AddUsing() { ++numberOfUsing; }
  void RemoveUsing() { --numberOfUsing; }
  bool HasZeroUsing() const { return numberOfUsing <= 0; }
};
