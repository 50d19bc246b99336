#include "core/planets/PlanetProgressDataWrapperInitializer.h"

#include <memory>

void PlanetProgressDataWrapperInitializer::Init(PlanetProgressData& record) {
  // Saves from before the second evolution choice: a creature in region 3 means the player already went on.
  const auto& regions = record.OpenedRegions;
  if (regions.size() >= 4 && regions[3] && !regions[3]->OpenedCreatures.empty()) {
    if (record.ActualRace == TypeRace::Simple || record.ActualRace == TypeRace::Hybrids)
      record.ActualRace = TypeRace::Biomass;
    record.HasChoosenSecondWayOfEvolution = true;
  }
  if (!record.PlanetLevelData) {
    record.PlanetLevelData = std::make_shared<::PlanetLevelData>();
    record.PlanetLevelData->Level = 1;
    record.PlanetLevelData->Target = 10;
    record.PlanetLevelData->NumberOfMerges = record.MergeCount;
  }
}
