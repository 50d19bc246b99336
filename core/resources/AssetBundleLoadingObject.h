#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetBundle.h"

// One queued bundle load: the open, then (when wanted) the load of every asset.
struct AssetBundleLoadingObject {
  std::string BundleName;  // the open starts when the loading controller takes the object
  std::shared_ptr<engine::AssetBundleCreateRequest> Request;
  std::function<void(std::shared_ptr<engine::AssetBundle>)> OnFinishLoadingAction;
  std::shared_ptr<engine::AssetBundleRequest> RequestLoadObjects;
  // Set: every asset is loaded before the load counts as finished. Takes the names of the assets read.
  std::function<void(const std::vector<std::string>&)> OnFinishLoadingObjectsAction;
};
