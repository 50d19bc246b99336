#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resources/AssetBundleLoadingObject.h"
#include "core/resources/LoadingManager.h"
#include "core/resources/TypeAssetBundleLoading.h"
#include "core/resources/UnloadingManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Runs the queued bundle loads and unloads of the resources manager. Loads are polled once per fixed
// step; unloads queued together run one frame apart so a planet switch never drops every bundle in
// the same frame.
class AssetBundleLoadingController : public engine::Component {
  ENGINE_COMPONENT(AssetBundleLoadingController, "Resources.AssetBundleLoadingController")

 public:
  int32_t priorityOfLoading = 0;
  int32_t priorityOfUnloading = 0;

  engine::Event<TypeAssetBundleLoading> LoadingFinishedEvent;
  engine::Event<TypeAssetBundleLoading> UnloadingFinishedEvent;

  // Starts the object's open (when not started yet) and joins it to the group of that type.
  void AddLoading(TypeAssetBundleLoading type, std::shared_ptr<AssetBundleLoadingObject> loadingObject);
  // Unloads the bundle, with everything loaded from it, after as many frames as unloads are queued.
  void AddUnloading(TypeAssetBundleLoading type, std::shared_ptr<engine::AssetBundle> bundle);
  int GetNumberOfLoading() const { return static_cast<int>(activeLoadingManagers.size()); }
  // 1 when the type has no group, else the mean progress of the group's open requests.
  float GetProcessOfLoading(TypeAssetBundleLoading type) const;
  bool IsUnloading(TypeAssetBundleLoading type) const;

  void fixed_update() override;

 private:
  engine::Routine UnloadAfterFrames(TypeAssetBundleLoading type, std::shared_ptr<engine::AssetBundle> bundle,
                                    int frames);
  void RemoveUnloading(TypeAssetBundleLoading type, const std::string& name);
  // Each raise step works on what the group holds now: handlers may queue more.
  void Step(const std::shared_ptr<LoadingManager>& group);

  std::vector<std::shared_ptr<LoadingManager>> activeLoadingManagers;
  std::vector<UnloadingManager> activeUnloadingManagers;
};
