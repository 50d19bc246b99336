#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AssetBundle.h"

// Synchronous opens of the shipped bundles.
class AssetBundleManager {
 public:
  // Null (logged) when the bundle cannot be opened.
  static std::shared_ptr<engine::AssetBundle> LoadAssetBundle(std::string_view fullName);

  // Opens the bundle, reads one asset, closes the bundle keeping the asset. Null when the bundle cannot
  // be opened or lacks the asset.
  template <class T>
  static std::shared_ptr<T> LoadAndGetDB(std::string_view fullName, std::string_view dbName) {
    auto bundle = LoadAssetBundle(fullName);
    if (!bundle) return nullptr;
    auto asset = dbName.empty() ? nullptr : bundle->load_asset<T>(dbName);
    bundle->unload(false);
    return asset;
  }

  // Opens the bundle and starts reading all its assets; null when it cannot be opened.
  static std::shared_ptr<engine::AssetBundle> LoadResourcesAndGetAssetBundle(std::string_view fullName);
};
