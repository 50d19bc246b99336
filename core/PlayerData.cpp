#include "core/PlayerData.h"

#include <fmt/format.h>

#include "core/TutorialState.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/migrators/MigratorToAndroidCloudSaveFeature.h"
#include "core/migrators/MigratorToPlanetsFeature.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Preferences.h"

// Defined here, where every wrapper is whole: PlayerDataState.h only names them, and the files that include it
// do not each carry their teardown.
std::unique_ptr<PlayerStatisticDataWrapper> PlayerDataState::DataStatistic;
std::unique_ptr<PlayerProgressDataWrapper> PlayerDataState::DataProgress;
std::unique_ptr<PlayerResourcesDataWrapper> PlayerDataState::DataResources;
std::unique_ptr<PlayerTimersDataWrapper> PlayerDataState::DataTimers;
std::unique_ptr<PlayerVideoAdsDataWrapper> PlayerDataState::DataVideoAds;
std::unique_ptr<PlayerPlanetsDataWrapper> PlayerDataState::DataPlanets;
std::unique_ptr<PlayerAchievementDataWrapper> PlayerDataState::DataAchievement;
std::unique_ptr<SaveManagerBase> PlayerDataState::saveManager;

void PlayerData::Fail(std::string_view message) {
  // Blocks every save first: what is stored may be the only copy of a save we could not read. The store holds
  // every write too, so nothing else (a setting, the flush at exit) rotates the files under it.
  failed = true;
  if (!engine::Preferences::store().writes_held()) {
    engine::Preferences::store().hold_writes();
    engine::Log::warning("SAVES: nothing is written until the next start");
  }
  engine::Log::error(fmt::format("{} {}", message, engine::Log::stack_trace(2)));
  FailedEvent.invoke(std::string(message));
  engine::SceneManager::load_scene(ReportSceneName);
}

void PlayerData::LoadSaves() {
  if (saveManager) return;
  saveManager = std::make_unique<SaveManagerAndroid>();
  try {
    saveManager->Load();
  } catch (const std::exception& e) {
    Fail(e.what());
  } catch (...) {
    Fail("unknown failure while loading the saves");
  }
}

void PlayerData::RunSaveMigrators() {
  ::SaveData& save = *saveManager->SaveData;
  MigratorToPlanetsFeature(save.PlanetsData, save.ProgressData, save.ResourcesData).Migrate();
  MigratorToAndroidCloudSaveFeature(save.ResourcesData, save.PlanetsData).Migrate();
}

void PlayerData::InitWrappers() {
  ::SaveData& save = *saveManager->SaveData;
  // Progress and video ads read the statistics while they are made.
  DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(save.StatisticData);
  DataProgress = std::make_unique<PlayerProgressDataWrapper>(save.ProgressData);
  DataResources = std::make_unique<PlayerResourcesDataWrapper>(save.ResourcesData);
  DataTimers = std::make_unique<PlayerTimersDataWrapper>(save.TimersData);
  DataVideoAds = std::make_unique<PlayerVideoAdsDataWrapper>(save.VideoAdsData, DataStatistic->GetSession() == 0);
  DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(save.PlanetsData);
  DataAchievement = std::make_unique<PlayerAchievementDataWrapper>(save.AchievementData);
}

void PlayerData::Init() {
  // A manager whose load failed holds no usable save: initialising on it
  // would build wrappers over half-read records.
  if (!saveManager || hasInstance || failed || !saveManager->IsLoaded()) return;
  TimeController::Init();
  hasInstance = true;
  try {
    SavesLoadedEvent.invoke(saveManager->HistorySaveData, saveManager->SaveData);
    RunSaveMigrators();
    InitWrappers();

    int32_t id = DataPlanets->GetIdCurrentPlanet();
    const PlanetsDB& db = PlanetsDB::Current();
    if (!db.GetPlanet(id) || db.IsEventRewardPlanet(id) || !saveManager->SaveData->PlanetsData.GetPlanet(id)) id = 0;
    DataPlanets->SetCurrentPlanet(id);
    ResourcesManager::LoadNewPlanetResources(id);

    isInited = true;
    WrappersBuiltEvent.invoke(SocialServicesInitializer::IsAuthenticated());
    initedEvent.invoke();
  } catch (const std::exception& e) {
    Fail(e.what());
  } catch (...) {
    Fail("unknown failure while initialising the player data");
  }
}

void PlayerData::Save(bool forceSaveToCloud) {
  if (!CanSaving || failed) return;
  if (!saveManager || !saveManager->IsLoaded()) return;
  if (TutorialState::IsTutorialActive()) return;
  if (DataStatistic) DataStatistic->RefreshSessionDuration();
  TimeController::Save();
  if (DataResources) DataResources->RefreshSaveMoney();
  if (saveManager->Save(forceSaveToCloud) && forceSaveToCloud) ForcedSaveFinishedEvent.invoke();
}

void PlayerData::SafeWithSaveLoaderPlugin(::SavesData& saves) {
  if (!saveManager || !saveManager->IsLoaded()) return;
  if (TutorialState::IsTutorialActive()) return;
  if (DataStatistic) DataStatistic->RefreshSessionDuration();
  TimeController::Save();
  if (DataResources) DataResources->RefreshSaveMoney();
  saveManager->SaveWithSaveLoaderPlugin(saves);
}

uint32_t PlayerData::GetCountSaves() {
  return saveManager && saveManager->SaveData ? saveManager->SaveData->SaveCount : 0;
}

double PlayerData::GetSyncTimeOfLastSave() {
  return saveManager && saveManager->SaveData ? saveManager->SaveData->LastSaveSynchronized : -1;
}

void PlayerData::SetSyncTimeOfLastSave(double value) {
  if (saveManager && saveManager->SaveData) saveManager->SaveData->LastSaveSynchronized = value;
}

double PlayerData::GetTimeOfFirstSave() {
  return saveManager && saveManager->SaveData ? saveManager->SaveData->FirstSaveSynchronized : -1;
}

void PlayerData::SetTimeOfFirstSave(double value) {
  if (saveManager && saveManager->SaveData) saveManager->SaveData->FirstSaveSynchronized = value;
}

void PlayerData::Destroy() {
  ResourcesManager::UnloadOldPlanetResources();
  DestroyWrappers();
}

void PlayerData::DestroyWrappers() {
  DataStatistic.reset();
  DataProgress.reset();
  DataResources.reset();
  DataTimers.reset();
  DataVideoAds.reset();
  DataPlanets.reset();
  DataAchievement.reset();
  WrappersDestroyedEvent.invoke();
  TimeController::Destroy();
  hasInstance = false;
}

void PlayerData::ClearSaves() {
  hasInstance = false;
  SaveController::DeleteKey("Data");
  SaveController::DeleteKey("DoubtfulData");
  SaveController::DeleteKey("PlayersHistoryData");
}

void PlayerData::ClearAllSaves() { SaveController::DeleteAll(); }

void PlayerData::Reset() {
  // The resources manager puts its own bundles back. Unloading them from here depended on which of the two
  // joined first: reset after it, the unload made its loading controller again, an object no scene would end.
  DestroyWrappers();
  saveManager.reset();
  isInited = false;
  failed = false;
  IsRewardShowing = false;
  CanSaving = true;
  IsStoreBoxAvailable = true;
  initedEvent.clear();
  ForcedSaveFinishedEvent.clear();
  SavesLoadedEvent.clear();
  WrappersBuiltEvent.clear();
  WrappersDestroyedEvent.clear();
  FailedEvent.clear();
}
