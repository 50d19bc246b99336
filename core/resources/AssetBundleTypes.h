#pragma once

// The asset kinds of the shared "creatures" bundle, as passed to ResourcesManager::LoadDB.
struct AssetBundleTypes {
  static constexpr const char* Creatures = "creatures";
  static constexpr const char* Regions = "regions";
  static constexpr const char* Previews = "previews";
  static constexpr const char* GeneralRegions = "general_regions";
  static constexpr const char* GeneralPreviews = "general_previews";
};
