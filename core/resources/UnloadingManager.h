#pragma once

#include <string>
#include <vector>

#include "core/resources/TypeAssetBundleLoading.h"

// The bundle names of one group waiting for their unload.
struct UnloadingManager {
  TypeAssetBundleLoading Type = TypeAssetBundleLoading::Planet;
  std::vector<std::string> AssetsNames;
};
