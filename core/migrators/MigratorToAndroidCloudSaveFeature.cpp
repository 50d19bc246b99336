/*
 * Adds up the catalogue prices of the improvement levels the player owns, with diamonds and coins
 * in separate sums. It matches catalogue entries to the saved records of each planet by id, so an
 * improvement owned on two planets is counted twice.
 */
#include "core/migrators/MigratorToAndroidCloudSaveFeature.h"

#include <algorithm>

void MigratorToAndroidCloudSaveFeature::Migrate() {
  SpendedResourcesForUpgrades& spent = playerResourcesData.SpendedResourcesForUpgrades;
  // The sums are added to, not replaced, so a second pass would double them.
  if (spent.IsCalculated) return;
  for (const ImprovementInfo& entry : catalogue.GetAllImprovements()) {
    for (const auto& planet : planetData.PlanetsList) {
      if (!planet) continue;
      const auto& records = planet->PlanetProgressData.Improvements;
      auto record = std::find_if(records.begin(), records.end(), [&entry](const auto& item) {
        return item && item->id == static_cast<int32_t>(entry.Type);
      });
      if (record == records.end()) continue;
      // Levels beyond the catalogue's table were never priced.
      const std::size_t bought =
          std::min(static_cast<std::size_t>(std::max((*record)->level, 0)), entry.InfoLevels.size());
      // Level 3 adds the prices at indexes 0, 1 and 2; a negative level adds nothing.
      for (std::size_t i = 0; i < bought; ++i) {
        const ImprovementLevelInfo& level = entry.InfoLevels[i];
        if (level.TypeMoney == TypeMoney::Diamond)
          spent.SpendDiamondsForUpgrades += static_cast<uint64_t>(level.Price);
        else if (level.TypeMoney == TypeMoney::Coin)
          spent.SpendMoneyForUpgrades += static_cast<double>(level.Price);
      }
    }
  }
  // Set even when nothing was spent, so an empty result is final too.
  spent.IsCalculated = true;
  spent.IsGivenBack = true;
}
