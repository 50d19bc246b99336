#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/data/TypeRace.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/AssetsNames.h"
#include "core/resources/BaseResourcesManager.h"
#include "core/resources/TypeAssetBundleLoading.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

class AssetBundleLoadingController;
class CreaturesResourcesManager;
class IRemoteBundleDownload;
class PlanetResourcesManager;

// The asset-bundle service: one registry of open bundles with use counts, the bundles of a planet
// (its own and one creature bundle per race active on it), and events when a group of loads or
// unloads has finished. Loaded and unloaded events come only from groups that really ran: a load that
// finds every bundle open queues nothing and raises nothing.
//
// For the creature database: LoadDB("creatures") answers the asset "CreaturesDB.asset" of the shared
// bundle "creatures" (assets/bundles/creatures/) as its JSON document (null when the bundle or the asset
// is missing); LoadDB<T>(type) reads it into a record T instead. NewCreaturesLoadedEvent("creatures")
// announces each newly registered creature bundle: reload the database then. Keep creature ids across a
// reload and fetch the records again; records read before it are stale.
class ResourcesManager {
 public:
  static void Init();
  static bool IsInitialized() { return initialized; }
  // How a remote planet's bundle is fetched in front of the player (the kit's download popup); app/ plugs it in.
  // With none, such a planet fails to load.
  static void SetRemoteBundleDownload(IRemoteBundleDownload* download) { remoteDownload = download; }

  static std::shared_ptr<nlohmann::json> LoadDB(std::string_view assetBundleType);
  template <class T>
  static std::shared_ptr<T> LoadDB(std::string_view assetBundleType) {
    return AssetBundleManager::LoadAndGetDB<T>(SharedBundle, AssetsNames::GetName(assetBundleType));
  }

  static void LoadNewPlanetResources(int32_t idNewPlanet);
  static void UnloadOldPlanetResources();
  static void LoadCreatures(TypeRace typeRace);
  static void UnloadCreatures(TypeRace typeRace);
  static void LoadChooseCreatures(TypeRace first, TypeRace second);

  // True while a loading group runs, and while a remote planet bundle is on its way.
  static bool IsSomethingLoading();
  // True from a release of a planet until its bundles are unloaded and PlanetResourcesUnloadedEvent is raised;
  // a release that found nothing open to unload raises nothing.
  static bool IsUnloadingPlanet();
  // Made on first use, kept across scene loads.
  static AssetBundleLoadingController* GetLoadingController();
  static bool CheckRemoteBundle(const std::shared_ptr<engine::AssetBundle>& bundle);

  // The registry, for art users and tests; a registered bundle is open.
  static const AssetBundleRegistry& LoadedAssets() { return loadedAssets; }
  static std::shared_ptr<engine::AssetBundle> GetLoadedBundle(std::string_view name);
  // 0 for a bundle that is not registered.
  static int32_t GetNumberOfUsing(std::string_view name);

  // -1 when no planet is loaded.
  static int32_t LoadedPlanet() { return loadedPlanet; }

  // Outside load groups that the start-up waits for too (kept for callers that load without bundles).
  static void BeginLoadingGroup() { ++loadingGroups; }
  static void EndLoadingGroup() {
    if (loadingGroups > 0) --loadingGroups;
  }
  // Forgets everything and closes the open bundles (a new run in tests).
  static void Reset();

  static constexpr const char* SharedBundle = "creatures";
  static constexpr const char* RemoteBundleMark = "planet.bundle.creature.1";

  static inline engine::Event<const std::string&> NewCreaturesLoadedEvent;
  static inline engine::Event<> PlanetResourcesLoadedEvent;
  static inline engine::Event<> FailedLoadingEvent;
  static inline engine::Event<> PlanetResourcesUnloadedEvent;
  static inline engine::Event<> CreaturesResourcesLoadedEvent;
  static inline engine::Event<> ChooseCreaturesResourcesLoadedEvent;

 private:
  static void NewResourcesLoaded(const std::string& type);
  static void UnloadingAsset(TypeAssetBundleLoading type, const std::string& name);
  static void NewPlanetLoadingFinishedHandler(TypeAssetBundleLoading type);
  static void NewPlanetLoadingFailedHandler();
  static void RemotePlanetLoadedHandler(const std::shared_ptr<engine::AssetBundle>& bundle, TypeRace race);
  static void OldPlanetUnloadingFinishedHandler(TypeAssetBundleLoading type);
  static void CreaturesLoadingFinishedHandler(TypeAssetBundleLoading type);
  static void ChooseCreaturesLoadingFinishedHandler(TypeAssetBundleLoading type);
  static TypeRace PlanetRace(int32_t idPlanet);
  static void EnsureManagers();

  static inline bool initialized = false;
  static inline int loadingGroups = 0;
  static inline int32_t loadedPlanet = -1;
  static inline bool creaturesLoaded = false;
  static inline bool planetLoaded = false;
  static inline AssetBundleRegistry loadedAssets;
  static inline IRemoteBundleDownload* remoteDownload = nullptr;
  static CreaturesResourcesManager* creaturesManager;
  static PlanetResourcesManager* planetsManager;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("ResourcesManager", &ResourcesManager::Reset);
};
