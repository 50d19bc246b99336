/*
 * Rebuilds the capsule record of planet 0 from what the experiment's model holds.
 */
#include "services/experiments/reverters/NewBubbleAndShopReverter.h"

#include <memory>

#include "core/data/SaveData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"

void NewBubbleAndShopReverter::Revert(SaveData& saveData) {
  std::shared_ptr<PlanetItem> planet = saveData.PlanetsData.GetPlanet(0);
  const auto* model = ExperimentsState::GetExperimentData<NewBubbleAndShopModel>(Experiment::NewBubbleAndShop);
  // Both are checked before anything is replaced, so a missing planet or model leaves the old
  // capsules in place.
  if (!planet || !model) return;
  planet->PlanetCapsuleData = PlanetCapsuleData();
  // Taken after the replacement, since it refers into the new record; it relies on a fresh record
  // already having its first region.
  PlanetCapsuleRegionData& first = *planet->PlanetCapsuleData.RegionData[0];
  for (const CapsuleItem& capsule : model->Capsules) {
    // The save gets its own positions: the experiment's record keeps its copies.
    CapsuleItem copy{capsule.Index, capsule.Position ? std::make_shared<MyVector3>(*capsule.Position) : nullptr};
    first.Capsules.push_back(std::move(copy));
  }
  first.LastActivationTime = model->LastActivationTime;
}
