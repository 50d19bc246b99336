#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/resources/AssetBundleInfo.h"
#include "core/resources/AssetBundleLoadingObject.h"
#include "core/resources/TypeAssetBundleLoading.h"
#include "engine/core/Event.h"

// Registry of open bundles by name, shared by the bundle managers.
using AssetBundleRegistry = std::map<std::string, AssetBundleInfo, std::less<>>;

// Base of the creature and planet bundle managers.
class BaseResourcesManager {
 public:
  using UnloadingAction = std::function<void(TypeAssetBundleLoading, const std::string&)>;

  BaseResourcesManager(AssetBundleRegistry& loadedAssets, UnloadingAction unloadingAssetAction)
      : LoadedAssets(loadedAssets), UnloadingAssetAction(std::move(unloadingAssetAction)) {}
  virtual ~BaseResourcesManager() = default;

  // Raised with the bundle type when a bundle has been registered.
  engine::Event<const std::string&> NewResourcesLoadedEvent;

 protected:
  AssetBundleRegistry& LoadedAssets;
  // Called after a use was released; the resources manager unloads bundles nobody uses.
  UnloadingAction UnloadingAssetAction;
  // Bundles whose open is under way, with the uses asked for meanwhile: a second open of the same
  // folder would fail and its use would be lost.
  std::map<std::string, int32_t, std::less<>> PendingUses;

  // A loading object for the bundle, finished by `finish`; null when the bundle is registered already (a use
  // is added when `addUse`) or its open is under way (a use is queued for it).
  std::shared_ptr<AssetBundleLoadingObject> StartLoading(
      const std::string& name, bool addUse, std::function<void(const std::shared_ptr<engine::AssetBundle>&)> finish) {
    if (auto it = LoadedAssets.find(name); it != LoadedAssets.end()) {
      if (addUse) it->second.AddUsing();
      return nullptr;
    }
    if (auto pending = PendingUses.find(name); pending != PendingUses.end()) {
      ++pending->second;
      return nullptr;
    }
    PendingUses[name] = 0;
    auto object = std::make_shared<AssetBundleLoadingObject>();
    object->BundleName = name;
    object->OnFinishLoadingAction = [this, name,
                                     finish = std::move(finish)](std::shared_ptr<engine::AssetBundle> bundle) {
      if (!bundle) PendingUses.erase(name);
      finish(bundle);
    };
    return object;
  }

  // Registers an opened bundle with its use count (1 plus the uses asked for while it opened, unless
  // they do not count); false when the bundle is missing or was registered already.
  bool Register(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& type, bool countPending) {
    int32_t extra = 0;
    if (bundle) {
      if (auto pending = PendingUses.find(bundle->name()); pending != PendingUses.end()) {
        extra = countPending ? pending->second : 0;
        PendingUses.erase(pending);
      }
    }
    if (!bundle) return false;
    if (auto it = LoadedAssets.find(bundle->name()); it != LoadedAssets.end()) {
      if (it->second.assetBundle != bundle) {
        it->second.numberOfUsing += 1 + extra;
        bundle->unload(true);
      }
      return false;
    }
    LoadedAssets.emplace(bundle->name(), AssetBundleInfo{bundle, 1 + extra, type});
    return true;
  }
};
