/*
 * Builds two AndroidCloudSaveModel values, one read from snapshot files of a fixed version and one
 * filled in by code. The first takes the player save and the history as typed records and the
 * experiments as text that is then parsed as JSON. The second changes the save that a new model
 * already holds, so its history and experiments stay as the model made them.
 */
#include "core/save/TestAndroidSaveGenerator.h"

#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveManagerBase.h"
#include "engine/json/Json.h"

AndroidCloudSaveModel TestAndroidSaveGenerator::GenerateAndroidCloudSaveModel() {
  AndroidCloudSaveModel model;
  model.PlayerSave = SaveController::LoadPrefDataFromDisk<SaveData>(SaveManagerBase::DataKey, FixtureVersion);
  model.HistorySaveData =
      SaveController::LoadPrefDataFromDisk<HistorySaveData>(SaveManagerBase::HistoryKey, FixtureVersion);
  model.ExperimentData = engine::json::parse_ordered(
      SaveController::LoadPrefTextFromDisk(SaveManagerAndroid::ExperimentDataKey, FixtureVersion));
  // Null planets are skipped; the others lose their improvements and nothing else.
  for (auto& planet : model.PlayerSave->PlanetsData.PlanetsList)
    if (planet) planet->PlanetProgressData.Improvements.clear();
  return model;
}

AndroidCloudSaveModel TestAndroidSaveGenerator::GenerateDeviceSaveModel() {
  AndroidCloudSaveModel model;
  SaveData& save = *model.PlayerSave;
  // Runs before the fixture's own values go in, so the lines below have the last word on the
  // fields they set.
  SaveManagerBase::UpdateSave(save);
  save.ResourcesData.SpendedResourcesForUpgrades = {17, 9000000, true, true};

  auto planet = std::make_shared<PlanetItem>();
  planet->PlanetResourceData.Cretures.push_back(
      std::make_shared<CreatureItem>(4, 0, std::make_shared<MyVector3>(), true));
  auto region = std::make_shared<RegionInfo>();
  for (int i = 0; i < 5; ++i) region->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>(true, false));
  planet->PlanetProgressData.OpenedRegions.push_back(region);
  save.PlanetsData.PlanetsList.push_back(planet);
  // Ids 0 to 4, as many as the region's opened creatures above.
  for (int32_t id = 0; id < 5; ++id)
    save.ProgressData.CreatureCollectionList.push_back(
        std::make_shared<CreatureCollectionItem>(id, TypeRace::Simple, true));

  save.ResourcesData.Diamonds = 5;
  save.ResourcesData.Money = 1000000;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  save.ProgressData.PassedTutorialScenarios.push_back(TypeTutorialScenario::Merge);
  return model;
}
