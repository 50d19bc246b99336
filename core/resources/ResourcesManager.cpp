/*
 * Turns requests for planets and creature races into bundle loads and unloads, and raises an event
 * once a group is done. Two lazily made managers decide which bundles have to be opened or
 * released; the loading controller runs the queued work and reports back by group type. The
 * handlers here then drop their own subscription and raise the public event. A planet with remote
 * assets goes through the plugged-in download instead, but ends in the same finish handler. State
 * is static and unlocked, and Reset returns it to the start for a new run.
 */
#include "core/resources/ResourcesManager.h"

#include <vector>

#include "core/PlayerDataState.h"
#include "core/planets/PlanetsDB.h"
#include "core/planets/RaceTree.h"
#include "core/resources/AssetBundleLoadingController.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/IRemoteBundleDownload.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/PlanetResourcesManager.h"
#include "core/resources/RemoteBundlesManager.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/WholePng.h"

namespace {
// Handed out by reference so that Reset can empty it and GetLoadingController can refill it.
// Methods that only ask or unsubscribe test this handle directly, so that they never create a
// controller just to learn that nothing is running.
engine::Handle<AssetBundleLoadingController>& controllerHandle() {
  static engine::Handle<AssetBundleLoadingController> handle;
  return handle;
}
// Owner keys of the handlers that wait for a group: each finished group takes one subscription off.
std::unique_ptr<CreaturesResourcesManager> creaturesOwner;
std::unique_ptr<PlanetResourcesManager> planetsOwner;
// Only the addresses of these four count; their values are never read. One key per handler lets
// remove_owner take off that handler and leave the others that listen to the same controller
// event.
char planetLoadingKey;
char planetUnloadingKey;
char creaturesLoadingKey;
char chooseLoadingKey;
}  // namespace

// Plain views of the managers owned above. Reset sets them to null before it destroys the owners.
CreaturesResourcesManager* ResourcesManager::creaturesManager = nullptr;
PlanetResourcesManager* ResourcesManager::planetsManager = nullptr;

// The load and unload methods call this themselves, so they work before Init too. Testing one
// pointer is enough, because both managers are made and dropped together. Both get the same
// registry and the same release callback.
void ResourcesManager::EnsureManagers() {
  if (creaturesManager) return;
  creaturesOwner = std::make_unique<CreaturesResourcesManager>(loadedAssets, &ResourcesManager::UnloadingAsset);
  planetsOwner = std::make_unique<PlanetResourcesManager>(loadedAssets, &ResourcesManager::UnloadingAsset);
  creaturesManager = creaturesOwner.get();
  planetsManager = planetsOwner.get();
  creaturesManager->NewResourcesLoadedEvent.add(&NewResourcesLoaded);
  planetsManager->NewResourcesLoadedEvent.add(&NewResourcesLoaded);
}

void ResourcesManager::Init() {
  if (initialized) return;
  initialized = true;
  engine::Log::info("LOADING: ResourcesManager");
  EnsureManagers();
}

// The explicit template argument picks the header's template; a plain LoadDB(assetBundleType)
// would choose this overload again and recurse without end.
std::shared_ptr<nlohmann::json> ResourcesManager::LoadDB(std::string_view assetBundleType) {
  return LoadDB<nlohmann::json>(assetBundleType);
}

// Hears both managers, so what the planet manager reports also goes out as
// NewCreaturesLoadedEvent; listeners have to tell the cases apart by the type string.
void ResourcesManager::NewResourcesLoaded(const std::string& type) {
  engine::Log::infof("Finish loading resources - {}", type);
  NewCreaturesLoadedEvent.invoke(type);
}

AssetBundleLoadingController* ResourcesManager::GetLoadingController() {
  auto& handle = controllerHandle();
  if (!handle) {
    auto* object = engine::GameObject::create("AssetBundleLoadingController");
    engine::SceneManager::dont_destroy_on_load(object);
    handle = engine::Handle<AssetBundleLoadingController>(object->add_component<AssetBundleLoadingController>());
  }
  return handle.get();
}

// AutoSaver polls this every frame before a save, so a group begun with BeginLoadingGroup holds
// saves back until its EndLoadingGroup.
bool ResourcesManager::IsSomethingLoading() {
  if (loadingGroups > 0) return true;
  if (remoteDownload && remoteDownload->IsRunning()) return true;
  const auto& handle = controllerHandle();
  return handle && handle->GetNumberOfLoading() > 0;
}

bool ResourcesManager::IsUnloadingPlanet() {
  const auto& handle = controllerHandle();
  return handle && handle->IsUnloading(TypeAssetBundleLoading::Planet);
}

// Requires the mark asset, then looks at each asset backed by a file. Only the exact extension
// ".png" is tested, and the first picture that is not whole refuses the entire bundle.
bool ResourcesManager::CheckRemoteBundle(const std::shared_ptr<engine::AssetBundle>& bundle) {
  if (!bundle || !bundle->contains(RemoteBundleMark)) return false;
  // A board with a picture its renderer cannot draw would show the missing-picture colour: every picture is whole.
  for (const std::string& name : bundle->all_asset_names()) {
    const auto file = bundle->file_of(name);
    if (file && file->extension() == ".png" && !engine::whole_png_size(*file)) {
      engine::Log::errorf("ResourcesManager: the remote bundle \"{}\" lacks a whole picture \"{}\"", bundle->name(),
                          engine::Log::printable(name));
      return false;
    }
  }
  return true;
}

// Does not count as a use: the bundle may still be unloaded as soon as its counted users have
// released it.
std::shared_ptr<engine::AssetBundle> ResourcesManager::GetLoadedBundle(std::string_view name) {
  auto it = loadedAssets.find(name);
  return it == loadedAssets.end() ? nullptr : it->second.assetBundle;
}

int32_t ResourcesManager::GetNumberOfUsing(std::string_view name) {
  auto it = loadedAssets.find(name);
  return it == loadedAssets.end() ? 0 : it->second.numberOfUsing;
}

// The player's own progress wins over the database, since the race on a planet can differ from its
// initial record. A planet unknown to both counts as Simple.
TypeRace ResourcesManager::PlanetRace(int32_t idPlanet) {
  if (PlayerDataState::DataPlanets) {
    if (PlanetItemWrapper* planet = PlayerDataState::DataPlanets->GetPlanet(idPlanet);
        planet && planet->PlanetProgressData)
      return planet->PlanetProgressData->ActualRace();
  }
  const PlanetData* data = PlanetsDB::Current().GetPlanet(idPlanet);
  return data ? data->Race : TypeRace::Simple;
}

// Release the previous planet first: its id is overwritten here, and UnloadOldPlanetResources
// knows only the latest one. Subscribe to the result events before calling, because a download
// that cannot start raises FailedLoadingEvent before this returns.
void ResourcesManager::LoadNewPlanetResources(int32_t idNewPlanet) {
  EnsureManagers();
  engine::Log::infof("LOADING: planet {} resources", idNewPlanet);
  loadedPlanet = idNewPlanet;
  const TypeRace race = PlanetRace(idNewPlanet);
  std::vector<TypeRace> races;
  RaceTree::SetAllActiveRacesOnPlanet(race, races);
  // Starts true because there may be no creature bundle to wait for. With two races, one already
  // open and one queued, the loop below sets it to false once and the Creatures group sets it
  // back.
  creaturesLoaded = true;
  planetLoaded = false;
  AssetBundleLoadingController* controller = GetLoadingController();

  const PlanetData* planet = PlanetsDB::Current().GetPlanet(idNewPlanet);
  if (planet && planet->UseRemoteAssets) {
    // The downloaded bundle stands for the planet's creature bundle: already open means one more use,
    // exactly as for a shipped bundle.
    if (auto it = loadedAssets.find(CreaturesResourcesManager::BundleName(race)); it != loadedAssets.end()) {
      it->second.AddUsing();
      return;
    }
    // With no download plugged in, the && stops early and counts as not started. The race is
    // captured by value because the callback may run after this method has returned.
    const bool started = remoteDownload && remoteDownload->Start(
                                               planet->PlanetAssetsLink, planet->RequieredBundleCRC,
                                               [race](std::shared_ptr<engine::AssetBundle> bundle) {
                                                 RemotePlanetLoadedHandler(bundle, race);
                                               },
                                               [] { NewPlanetLoadingFailedHandler(); });
    if (!started) {
      engine::Log::errorf("ResourcesManager: no popup system to download planet {}", idNewPlanet);
      FailedLoadingEvent.invoke();
    }
    return;
  }

  for (TypeRace each : races) {
    if (auto object = creaturesManager->LoadCreatures(each)) {
      creaturesLoaded = false;
      controller->AddLoading(TypeAssetBundleLoading::Creatures, std::move(object));
    }
  }
  if (auto object = planetsManager->LoadData(idNewPlanet))
    controller->AddLoading(TypeAssetBundleLoading::Planet, std::move(object));
  controller->LoadingFinishedEvent.add(&planetLoadingKey, &NewPlanetLoadingFinishedHandler);
}

// Called once per finished group, in either order. If Creatures ends first, planetLoaded is still
// false and the subscription stays; the Planet group then passes the check. Unsubscribing comes
// before the event, so a listener that starts the next planet from inside it keeps its new
// subscription.
void ResourcesManager::NewPlanetLoadingFinishedHandler(TypeAssetBundleLoading type) {
  if (type == TypeAssetBundleLoading::Creatures) creaturesLoaded = true;
  if (type == TypeAssetBundleLoading::Planet) planetLoaded = true;
  if (!creaturesLoaded || !planetLoaded) return;
  if (auto& handle = controllerHandle()) handle->LoadingFinishedEvent.remove_owner(&planetLoadingKey);
  PlanetResourcesLoadedEvent.invoke();
}

void ResourcesManager::NewPlanetLoadingFailedHandler() {
  if (auto& handle = controllerHandle()) handle->LoadingFinishedEvent.remove_owner(&planetLoadingKey);
  FailedLoadingEvent.invoke();
}

// Ends the remote path. No creature group was queued there, so creaturesLoaded is still true and
// reporting Planet alone completes the load.
void ResourcesManager::RemotePlanetLoadedHandler(const std::shared_ptr<engine::AssetBundle>& bundle, TypeRace race) {
  if (!CheckRemoteBundle(bundle)) {
    engine::Log::errorf("ResourcesManager: the remote bundle \"{}\" has no \"{}\"", bundle ? bundle->name() : "",
                        RemoteBundleMark);
    // A refused bundle never enters the registry, so no use count would ever release it; it is
    // closed here.
    if (bundle) bundle->unload(true);
    NewPlanetLoadingFailedHandler();
    return;
  }
  // Optional: a bundle without this asset is still accepted, and Init is then skipped.
  std::shared_ptr<PlanetAssetsData> assets;
  if (bundle->contains(PlanetAssetsData::AssetName))
    assets = bundle->load_asset<PlanetAssetsData>(PlanetAssetsData::AssetName);
  // Must precede the hand-over to the creature manager: LoadNewPlanetResources looks for an open
  // remote bundle under this same name, not under its download name.
  bundle->set_name(CreaturesResourcesManager::BundleName(race));
  creaturesManager->FinishLoadingCreatures(bundle);
  if (assets) PlanetAssetsData::Init(assets);
  NewPlanetLoadingFinishedHandler(TypeAssetBundleLoading::Planet);
}

// The managers' release callback. A bundle still in use, or not registered, is left alone; at zero
// uses it leaves the registry at once, though the unload itself is only queued.
void ResourcesManager::UnloadingAsset(TypeAssetBundleLoading type, const std::string& name) {
  auto it = loadedAssets.find(name);
  if (it == loadedAssets.end() || !it->second.HasZeroUsing()) return;
  // Copied out before the erase, which destroys the entry and its reference to the bundle.
  auto bundle = it->second.assetBundle;
  loadedAssets.erase(it);
  GetLoadingController()->AddUnloading(type, std::move(bundle));
}

// Clearing loadedPlanet first makes a second call do nothing, so use counts are not lowered twice.
void ResourcesManager::UnloadOldPlanetResources() {
  if (loadedPlanet < 0) return;
  EnsureManagers();
  const int32_t planet = loadedPlanet;
  loadedPlanet = -1;
  std::vector<TypeRace> races;
  RaceTree::SetAllActiveRacesOnPlanet(PlanetRace(planet), races);
  // Creature bundles are released under the Planet type here, so they belong to the group that the
  // handler below waits for.
  for (TypeRace race : races) creaturesManager->UnloadCreatures(TypeAssetBundleLoading::Planet, race);
  planetsManager->UnloadData(TypeAssetBundleLoading::Planet, planet);
  GetLoadingController()->UnloadingFinishedEvent.add(&planetUnloadingKey, &OldPlanetUnloadingFinishedHandler);
}

void ResourcesManager::OldPlanetUnloadingFinishedHandler(TypeAssetBundleLoading type) {
  if (type != TypeAssetBundleLoading::Planet) return;
  if (auto& handle = controllerHandle()) handle->UnloadingFinishedEvent.remove_owner(&planetUnloadingKey);
  PlanetResourcesUnloadedEvent.invoke();
}

void ResourcesManager::LoadCreatures(TypeRace typeRace) {
  EnsureManagers();
  AssetBundleLoadingController* controller = GetLoadingController();
  if (auto object = creaturesManager->LoadCreatures(typeRace))
    controller->AddLoading(TypeAssetBundleLoading::Creatures, std::move(object));
  controller->LoadingFinishedEvent.add(&creaturesLoadingKey, &CreaturesLoadingFinishedHandler);
}

// The type alone decides, so a finished Creatures group counts here whichever method queued it.
void ResourcesManager::CreaturesLoadingFinishedHandler(TypeAssetBundleLoading type) {
  if (type != TypeAssetBundleLoading::Creatures) return;
  if (auto& handle = controllerHandle()) handle->LoadingFinishedEvent.remove_owner(&creaturesLoadingKey);
  CreaturesResourcesLoadedEvent.invoke();
}

// Uses the Creatures type, which OldPlanetUnloadingFinishedHandler ignores; no public event
// follows this release.
void ResourcesManager::UnloadCreatures(TypeRace typeRace) {
  EnsureManagers();
  creaturesManager->UnloadCreatures(TypeAssetBundleLoading::Creatures, typeRace);
}

// Shares the Creatures type with LoadCreatures but has its own key, so either handler can
// unsubscribe without cutting off the other.
void ResourcesManager::LoadChooseCreatures(TypeRace first, TypeRace second) {
  EnsureManagers();
  AssetBundleLoadingController* controller = GetLoadingController();
  for (TypeRace race : {first, second}) {
    if (auto object = creaturesManager->LoadCreatures(race))
      controller->AddLoading(TypeAssetBundleLoading::Creatures, std::move(object));
  }
  controller->LoadingFinishedEvent.add(&chooseLoadingKey, &ChooseCreaturesLoadingFinishedHandler);
}

void ResourcesManager::ChooseCreaturesLoadingFinishedHandler(TypeAssetBundleLoading type) {
  if (type != TypeAssetBundleLoading::Creatures) return;
  if (auto& handle = controllerHandle()) handle->LoadingFinishedEvent.remove_owner(&chooseLoadingKey);
  ChooseCreaturesResourcesLoadedEvent.invoke();
}

// The plugged-in download stays set and is only told to forget its work. Subscribers of the public
// events are dropped, so listeners have to subscribe again afterwards.
void ResourcesManager::Reset() {
  initialized = false;
  loadingGroups = 0;
  loadedPlanet = -1;
  creaturesLoaded = false;
  planetLoaded = false;
  if (remoteDownload) remoteDownload->Forget();
  for (auto& [name, info] : loadedAssets)
    if (info.assetBundle) info.assetBundle->unload(true);
  loadedAssets.clear();
  // Closes what is open outside the registry as well.
  engine::AssetBundle::unload_all(true);
  creaturesManager = nullptr;
  planetsManager = nullptr;
  creaturesOwner.reset();
  planetsOwner.reset();
  controllerHandle() = {};
  PlanetAssetsData::ResetRegistrations();
  RemoteBundlesManager::Reset();
  NewCreaturesLoadedEvent.clear();
  PlanetResourcesLoadedEvent.clear();
  FailedLoadingEvent.clear();
  PlanetResourcesUnloadedEvent.clear();
  CreaturesResourcesLoadedEvent.clear();
  ChooseCreaturesResourcesLoadedEvent.clear();
}
