#pragma once

#include <memory>
#include <string>

#include "core/data/TypeRace.h"
#include "core/resources/AssetBundleLoadingObject.h"
#include "core/resources/BaseResourcesManager.h"

// The creature art bundles, one per race ("creatures-" + the race in lower case). The Simple race's
// bundle is shared by every planet: it gains no uses and is never released.
class CreaturesResourcesManager : public BaseResourcesManager {
 public:
  using BaseResourcesManager::BaseResourcesManager;

  static constexpr const char* Type = "creatures";
  static std::string BundleName(TypeRace race);

  // Null when the bundle is already registered (a use was added instead, Simple apart).
  std::shared_ptr<AssetBundleLoadingObject> LoadCreatures(TypeRace race);
  // Registers an opened bundle under its name; a missing bundle is ignored.
  void FinishLoadingCreatures(const std::shared_ptr<engine::AssetBundle>& bundle);
  void UnloadCreatures(TypeAssetBundleLoading typeUnloading, TypeRace race);
};
