/*
 * Reads and writes two sets of yes/no flags in the saved SpaceAndDiamond model, one flag per
 * planet and region. The four public methods fetch the model afresh, let Flags find the planet's
 * list and then use element region - 1. Without a model or a valid place, a read gives false and a
 * write is dropped.
 */
#include "core/experiments/SpaceAndDiamondBubbles.h"

#include <vector>

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "engine/core/Log.h"

namespace {
// Null when no model is stored under the name, so callers test it first.
SpaceAndDiamondModel* Model() {
  return ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond);
}

// The board asks with the current planet and region: one outside planets 0 to 4 and regions 1 to 3 has no flags.
bool Outside(int idPlanet, int region) {
  // Planets count from 0 but regions from 1: planet 0 region 3 passes, planet 0 region 0 does not.
  if (idPlanet >= 0 && idPlanet < SpaceAndDiamondModel::PlanetCount && region >= 1 && region <= 3) return false;
  // ProcessState: a log guard; telling once per process is enough.
  static bool told = false;
  // One guard for both flag sets and for reads and writes, so only the first bad pair is logged.
  if (!told) {
    told = true;
    engine::Log::warningf("SpaceAndDiamond: no bubble flags for planet {} region {}", idPlanet, region);
  }
  return true;
}

// The planet's list of three flags, or null outside the record.
// Setting a flag makes the list's place first: empty lists count as absent.
template <class Item>
std::vector<bool>* Flags(std::vector<Item>& planets, std::vector<bool> Item::*list, int idPlanet, int region,
                         bool make = false) {
  if (Outside(idPlanet, region)) return nullptr;
  // Only a write grows the list, and to full length, so existing planets keep their flags and the
  // new ones start with defaults.
  if (make && idPlanet >= 0 && idPlanet < SpaceAndDiamondModel::PlanetCount &&
      static_cast<int>(planets.size()) < SpaceAndDiamondModel::PlanetCount)
    planets.resize(SpaceAndDiamondModel::PlanetCount);
  // A read of a planet beyond a short or empty list ends here: with 2 entries, planet 3 gives null
  // and so false.
  if (idPlanet < 0 || idPlanet >= static_cast<int>(planets.size()) || region < 1 || region > 3) return nullptr;
  std::vector<bool>& flags = planets[static_cast<std::size_t>(idPlanet)].*list;
  // Saved lists may be shorter than three; padding them, even on a read, keeps index region - 1 in
  // range.
  if (flags.size() < 3) flags.resize(3, false);
  return &flags;
}
}  // namespace

bool SpaceAndDiamondBubbles::CanGetCreatureFromBubble(int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  auto* flags = model ? Flags(model->CanGetCreatureFromBubble, &CreatureFromBubbleData::CanGetCreatureFromBubbleArray,
                              idPlanet, region)
                      : nullptr;
  // Region 2 reads element 1; the null test must come first.
  return flags && (*flags)[static_cast<std::size_t>(region - 1)];
}

// Passes make = true, so the first write to an empty record creates the planet entries.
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

// Like the other setter, but on the separate skip list; the two flags of a region do not affect
// each other.
void SpaceAndDiamondBubbles::SetCanSkipBubbleTimer(bool value, int idPlanet, int region) {
  SpaceAndDiamondModel* model = Model();
  if (auto* flags = model ? Flags(model->CanSkipBubbleTimer, &SkipBubbleTimerData::CanSkipBubbleTimerArray, idPlanet,
                                  region, true)
                          : nullptr)
    (*flags)[static_cast<std::size_t>(region - 1)] = value;
}
