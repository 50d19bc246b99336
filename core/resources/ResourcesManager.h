#pragma once

#include <cstdint>

// The asset-bundle service. For now it keeps which planet is loaded and a
// count of load groups under way; bundle loading fills these in later.
class ResourcesManager {
 public:
  static void Init();
  static bool IsInitialized() { return initialized; }
  static bool IsSomethingLoading() { return loadingGroups > 0; }
  static void LoadNewPlanetResources(int32_t idPlanet);
  static void UnloadOldPlanetResources();
  // -1 when no planet is loaded.
  static int32_t LoadedPlanet() { return loadedPlanet; }

  // A load group starts and ends; the loading counter waits while any runs.
  static void BeginLoadingGroup() { ++loadingGroups; }
  static void EndLoadingGroup() {
    if (loadingGroups > 0) --loadingGroups;
  }
  // Forgets everything (a new run in tests).
  static void Reset();

 private:
  static bool initialized;
  static int loadingGroups;
  static int32_t loadedPlanet;
};
