#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/WebRequest.h"
#include "engine/resources/AssetBundle.h"

// The handle of one remote bundle download, followed by the download popup.
struct AssetBundleLoadingRequest {
  bool isDone = false;
  int32_t priority = 0;
  int32_t progress = 0;
  std::shared_ptr<engine::AssetBundle> assetBundle;
  // The current attempt; not sent when the cached copy is used.
  std::shared_ptr<engine::WebRequest> webRequest;
};
