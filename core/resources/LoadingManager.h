#pragma once

#include <memory>
#include <vector>

#include "core/resources/AssetBundleLoadingObject.h"
#include "core/resources/TypeAssetBundleLoading.h"

// The loads of one group under way.
struct LoadingManager {
  TypeAssetBundleLoading Type = TypeAssetBundleLoading::Planet;
  std::vector<std::shared_ptr<AssetBundleLoadingObject>> LoadingObjects;
};
