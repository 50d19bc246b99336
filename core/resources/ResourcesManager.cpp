#include "core/resources/ResourcesManager.h"

#include "engine/core/Log.h"

bool ResourcesManager::initialized = false;
int ResourcesManager::loadingGroups = 0;
int32_t ResourcesManager::loadedPlanet = -1;

void ResourcesManager::Init() {
  if (initialized) return;
  initialized = true;
  engine::Log::info("LOADING: ResourcesManager");
}

void ResourcesManager::LoadNewPlanetResources(int32_t idPlanet) {
  loadedPlanet = idPlanet;
  engine::Log::infof("LOADING: planet {} resources", idPlanet);
}

void ResourcesManager::UnloadOldPlanetResources() { loadedPlanet = -1; }

void ResourcesManager::Reset() {
  initialized = false;
  loadingGroups = 0;
  loadedPlanet = -1;
}
