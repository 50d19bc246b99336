/*
 * Opens bundles from the folder directly and can start reading their assets.
 */
#include "core/resources/AssetBundleManager.h"

std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadAssetBundle(std::string_view fullName) {
  return engine::AssetBundle::load_from_folder(fullName);
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadResourcesAndGetAssetBundle(std::string_view fullName) {
  auto bundle = LoadAssetBundle(fullName);
  // The read's request is not kept, so callers get no handle to wait on.
  if (bundle) bundle->load_all_assets_async();
  return bundle;
}
