/*
 * Polls queued bundle opens and asset reads, and spreads unloads over frames, both grouped by
 * type. AddLoading puts an object in its type's group; fixed_update steps the groups until an
 * object has neither request left, and an emptied group raises LoadingFinishedEvent. AddUnloading
 * records the bundle's name and starts a routine that waits, unloads and then removes the name;
 * the last name of a group raises UnloadingFinishedEvent.
 */
#include "core/resources/AssetBundleLoadingController.h"

#include <algorithm>

#include "engine/core/Log.h"

void AssetBundleLoadingController::AddLoading(TypeAssetBundleLoading type,
                                              std::shared_ptr<AssetBundleLoadingObject> loadingObject) {
  if (!loadingObject) return;
  if (!loadingObject->Request) {
    loadingObject->Request = engine::AssetBundle::load_async(loadingObject->BundleName, priorityOfLoading);
  }
  // Raised after the open has taken its value, so from 0 two opens queued in a row get priorities
  // 0 and 1. Step lowers it again as opens finish.
  ++priorityOfLoading;
  auto group = std::find_if(activeLoadingManagers.begin(), activeLoadingManagers.end(),
                            [type](const auto& g) { return g->Type == type; });
  if (group == activeLoadingManagers.end()) {
    auto made = std::make_shared<LoadingManager>();
    made->Type = type;
    activeLoadingManagers.push_back(made);
    // Looked up again because push_back may have moved the vector's storage.
    group = activeLoadingManagers.end() - 1;
  }
  (*group)->LoadingObjects.push_back(std::move(loadingObject));
}

float AssetBundleLoadingController::GetProcessOfLoading(TypeAssetBundleLoading type) const {
  for (const auto& group : activeLoadingManagers) {
    if (group->Type != type) continue;
    float sum = 0;
    int count = 0;
    for (const auto& object : group->LoadingObjects) {
      // Step drops Request once the open is done, so an object still reading its assets leaves the
      // mean. Opens at 0.2 and 0.6 give 0.4; a group left with asset reads alone gives 1.
      if (!object->Request) continue;
      sum += object->Request->progress();
      ++count;
    }
    return count == 0 ? 1.f : sum / static_cast<float>(count);
  }
  return 1.f;
}

bool AssetBundleLoadingController::IsUnloading(TypeAssetBundleLoading type) const {
  return std::any_of(activeUnloadingManagers.begin(), activeUnloadingManagers.end(),
                     [type](const auto& g) { return g.Type == type; });
}

void AssetBundleLoadingController::fixed_update() {
  // Iterates over a copy, since a handler that calls AddLoading may grow the member vector in the
  // middle of the loop.
  const auto groups = activeLoadingManagers;
  for (const auto& group : groups) Step(group);
  // Tested again after the events: a group refilled by a LoadingFinishedEvent handler stays.
  std::erase_if(activeLoadingManagers, [](const auto& g) { return g->LoadingObjects.empty(); });
}

void AssetBundleLoadingController::Step(const std::shared_ptr<LoadingManager>& group) {
  const auto objects = group->LoadingObjects;
  for (const auto& object : objects) {
    if (object->Request && object->Request->is_done()) {
      std::shared_ptr<engine::AssetBundle> bundle = object->Request->bundle();
      // Dropped before the handler runs, so the object already counts as opened there; the local
      // pointer holds the bundle.
      object->Request.reset();
      if (object->OnFinishLoadingAction) object->OnFinishLoadingAction(bundle);
      --priorityOfLoading;
      // The asset read begins after the open handler and is looked at from the next step on. With
      // a null bundle it does not start, and the object leaves the group below.
      if (object->OnFinishLoadingObjectsAction && bundle) object->RequestLoadObjects = bundle->load_all_assets_async();
    } else if (object->Request) {
      continue;
    } else if (object->RequestLoadObjects && object->RequestLoadObjects->is_done()) {
      const auto request = std::move(object->RequestLoadObjects);
      object->RequestLoadObjects.reset();
      if (object->OnFinishLoadingObjectsAction) object->OnFinishLoadingObjectsAction(request->asset_names());
    }
  }
  // Works on the live list, not the copy, so loads that handlers queued meanwhile stay and hold
  // back the finished event.
  std::erase_if(group->LoadingObjects, [](const auto& o) { return !o->Request && !o->RequestLoadObjects; });
  if (group->LoadingObjects.empty()) LoadingFinishedEvent.invoke(group->Type);
}

void AssetBundleLoadingController::AddUnloading(TypeAssetBundleLoading type,
                                                std::shared_ptr<engine::AssetBundle> bundle) {
  if (!bundle) return;
  auto group = std::find_if(activeUnloadingManagers.begin(), activeUnloadingManagers.end(),
                            [type](const auto& g) { return g.Type == type; });
  if (group == activeUnloadingManagers.end()) {
    activeUnloadingManagers.push_back(UnloadingManager{type, {}});
    group = activeUnloadingManagers.end() - 1;
  }
  // The name must be read before the bundle is moved into the routine. From here on IsUnloading
  // answers true for the type.
  group->AssetsNames.push_back(bundle->name());
  // Raised before use: from 0, the first unload waits 1 frame and the second 2.
  ++priorityOfUnloading;
  start_routine(UnloadAfterFrames(type, std::move(bundle), priorityOfUnloading));
}

engine::Routine AssetBundleLoadingController::UnloadAfterFrames(TypeAssetBundleLoading type,
                                                                std::shared_ptr<engine::AssetBundle> bundle,
                                                                int frames) {
  co_await engine::WaitFrames{frames};
  // Copied before the unload, because RemoveUnloading needs it afterwards.
  const std::string name = bundle->name();
  bundle->unload(true);
  RemoveUnloading(type, name);
}

void AssetBundleLoadingController::RemoveUnloading(TypeAssetBundleLoading type, const std::string& name) {
  auto group = std::find_if(activeUnloadingManagers.begin(), activeUnloadingManagers.end(),
                            [type](const auto& g) { return g.Type == type; });
  if (group == activeUnloadingManagers.end()) return;
  // Erases one occurrence, so a name queued twice needs two finished unloads.
  if (auto it = std::find(group->AssetsNames.begin(), group->AssetsNames.end(), name); it != group->AssetsNames.end())
    group->AssetsNames.erase(it);
  if (!group->AssetsNames.empty()) {
    --priorityOfUnloading;
    return;
  }
  // The group goes before the event, so handlers find IsUnloading false and may queue a new group
  // of the same type.
  activeUnloadingManagers.erase(group);
  UnloadingFinishedEvent.invoke(type);
  --priorityOfUnloading;
}
