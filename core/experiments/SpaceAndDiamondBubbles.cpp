#include "core/experiments/SpaceAndDiamondBubbles.h"

#include <vector>

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"

namespace {
SpaceAndDiamondModel* Model() {
  return ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
}

// The planet's list of three flags, or null outside the record.
// Setting a flag makes the list's place first: empty lists count as absent.
template <class Item>
std::vector<bool>* Flags(std::vector<Item>& planets, std::vector<bool> Item::*list, int idPlanet, int region,
                         bool make = false) {
  if (make && idPlanet >= 0 && idPlanet < SpaceAndDiamondModel::PlanetCount &&
      static_cast<int>(planets.size()) < SpaceAndDiamondModel::PlanetCount)
    planets.resize(SpaceAndDiamondModel::PlanetCount);
  if (idPlanet < 0 || idPlanet >= static_cast<int>(planets.size()) || region < 1 || region > 3) return nullptr;
  std::vector<bool>& flags = planets[static_cast<std::size_t>(idPlanet)].*list;
  if (flags.size() < 3) flags.resize(3, false);
  return &flags;
}
}  // namespace

bool SpaceAndDiamondBubbles::CanGetCreatureFromBubble(int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  auto* flags = model ? Flags(model->CanGetCreatureFromBubble, &CreatureFromBubbleData::CanGetCreatureFromBubbleArray,
                              idPlanet, region)
                      : nullptr;
  return flags && (*flags)[static_cast<std::size_t>(region - 1)];
}

void SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(bool value, int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  if (auto* flags = model ? Flags(model->CanGetCreatureFromBubble,
                                  &CreatureFromBubbleData::CanGetCreatureFromBubbleArray, idPlanet, region, true)
                          : nullptr)
    (*flags)[static_cast<std::size_t>(region - 1)] = value;
}

bool SpaceAndDiamondBubbles::CanSkipBubbleTimer(int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  auto* flags = model
                    ? Flags(model->CanSkipBubbleTimer, &SkipBubbleTimerData::CanSkipBubbleTimerArray, idPlanet, region)
                    : nullptr;
  return flags && (*flags)[static_cast<std::size_t>(region - 1)];
}

void SpaceAndDiamondBubbles::SetCanSkipBubbleTimer(bool value, int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  if (auto* flags = model ? Flags(model->CanSkipBubbleTimer, &SkipBubbleTimerData::CanSkipBubbleTimerArray, idPlanet,
                                  region, true)
                          : nullptr)
    (*flags)[static_cast<std::size_t>(region - 1)] = value;
}
