/*
 * Keeps the capsules and the bubble count of each region slot directly in the planet's saved
 * record. Adding a capsule uses up a bubble, and using the last one stamps the slot's
 * LastActivationTime; the refill is due at that stamp plus ChargeTime. A recharge then copies the
 * capacity for the planet's improvement level into the slot. The record is held by plain pointer,
 * so it must outlive the wrapper.
 */
#include "core/planets/PlanetCapsulesDataWrapper.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/CurrentPlanet.h"
#include "core/PlayerDataState.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Log.h"

namespace {

// Slot 1 is filled by CapsuleRegion2, slot 2 by CapsuleRegion3, slot 3 by CapsuleRegion4.
TypeImprovement CapacityImprovement(int regionIndex) { return static_cast<TypeImprovement>(regionIndex + 6); }

// The bubble capacity of that slot on that planet at its improvement's level; false when the planet or the
// catalogue level is missing.
bool ReadCapacity(PlanetItemWrapper* planet, int regionIndex, int& capacity) {
  if (!planet || !planet->PlanetProgressData || !planet->PlanetProgressData->PlanetImprovementsData) return false;
  const TypeImprovement kind = CapacityImprovement(regionIndex);
  // Asking for the record creates it when the planet has none, so even this read can add an entry
  // to the planet's improvement list.
  const int level = planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind)->Level();
  const ImprovementLevelInfo* info = ImprovementsDB::Current().GetImprovementLevelInfo(kind, level);
  if (!info) {
    engine::Log::warning("Bubble capacity missing for improvement " + std::to_string(static_cast<int>(kind)) +
                         " at level " + std::to_string(level));
    return false;
  }
  capacity = static_cast<int>(info->Value);
  return true;
}

}  // namespace

PlanetCapsulesDataWrapper::PlanetCapsulesDataWrapper(PlanetCapsuleData& record) : data(&record) {
  // Older or hand-edited saves may hold fewer slots, or empty ones.
  auto& regions = data->RegionData;
  // Growing the list adds null pointers, so the loop that fills empty slots has to run after it.
  // Together they make the fixed indexes 1 to 3 below valid.
  if (regions.size() < PlanetCapsuleData::RegionCount) regions.resize(PlanetCapsuleData::RegionCount);
  for (auto& slot : regions)
    if (!slot) slot = std::make_shared<PlanetCapsuleRegionData>();
  regions[1]->ChargeTime = ChargeTimeRegion1;
  regions[2]->ChargeTime = ChargeTimeRegion2;
  regions[3]->ChargeTime = ChargeTimeRegion3;
}

PlanetCapsuleRegionData* PlanetCapsulesDataWrapper::GetRegionData(int index) {
  if (!data || index < 0 || index >= PlanetCapsuleData::RegionCount) return nullptr;
  if (static_cast<std::size_t>(index) >= data->RegionData.size()) return nullptr;
  return data->RegionData[static_cast<std::size_t>(index)].get();
}

// Throws for an index outside the slots, and for every index once Dispose has cleared the record
// pointer.
PlanetCapsuleRegionData& PlanetCapsulesDataWrapper::Slot(int regionIndex) {
  PlanetCapsuleRegionData* slot = GetRegionData(regionIndex);
  if (!slot) throw std::logic_error("No capsule region slot " + std::to_string(regionIndex));
  return *slot;
}

PlanetCapsuleRegionData& PlanetCapsulesDataWrapper::GetCapsulesRegionData(int regionIndex) { return Slot(regionIndex); }

void PlanetCapsulesDataWrapper::AddNewCapsule(int regionIndex, CapsuleItem capsule) {
  PlanetCapsuleRegionData& slot = Slot(regionIndex);
  slot.Capsules.push_back(std::move(capsule));
  // Only the step from 1 to 0 stamps the time; a capsule added at 0 or below leaves a running
  // recharge alone.
  const int before = slot.BubblesCount--;
  if (before == 1) slot.LastActivationTime = TimeController::Instance().GetCurrentTime();
}

CapsuleItem PlanetCapsulesDataWrapper::GetCapsule(int regionIndex, int index, bool withRemove) {
  auto& capsules = Slot(regionIndex).Capsules;
  auto found =
      std::find_if(capsules.begin(), capsules.end(), [index](const CapsuleItem& c) { return c.Index == index; });
  if (found == capsules.end()) return CapsuleItem{};
  // Copied before the erase, which would invalidate the iterator.
  CapsuleItem capsule = *found;
  if (withRemove) std::erase_if(capsules, [index](const CapsuleItem& c) { return c.Index == index; });
  return capsule;
}

// Hands out the live list: a capsule pushed here directly uses no bubble.
std::vector<CapsuleItem>& PlanetCapsulesDataWrapper::GetCapsules(int regionIndex) { return Slot(regionIndex).Capsules; }

int PlanetCapsulesDataWrapper::GetCountCapsules(int regionIndex) {
  return static_cast<int>(Slot(regionIndex).Capsules.size());
}

bool PlanetCapsulesDataWrapper::IsBubblingActive(int regionIndex) { return Slot(regionIndex).BubblesCount > 0; }

int PlanetCapsulesDataWrapper::GetBubblesLeft(int regionIndex) { return Slot(regionIndex).BubblesCount; }

int PlanetCapsulesDataWrapper::GetBubblesMax(int regionIndex) { return Slot(regionIndex).MaxBubbleCount; }

float PlanetCapsulesDataWrapper::GetRechargeTime(int regionIndex) {
  return static_cast<float>(Slot(regionIndex).ChargeTime);
}

double PlanetCapsulesDataWrapper::GetRechargeTimestamp(int regionIndex) {
  const PlanetCapsuleRegionData& slot = Slot(regionIndex);
  return slot.LastActivationTime + slot.ChargeTime;
}

void PlanetCapsulesDataWrapper::ActivateBubbling(int planetIndex, int regionIndex) {
  PlanetCapsuleRegionData& slot = Slot(regionIndex);
  PlanetItemWrapper* planet =
      PlayerDataState::DataPlanets ? PlayerDataState::DataPlanets->GetPlanetByIndex(planetIndex) : nullptr;
  int capacity = 0;
  // On failure the slot keeps its old count and maximum.
  if (!ReadCapacity(planet, regionIndex, capacity)) return;
  slot.BubblesCount = capacity;
  slot.MaxBubbleCount = capacity;
}

void PlanetCapsulesDataWrapper::RechargeBubbles(int planedIndex, int regionIndex) {
  const PlanetCapsuleRegionData& slot = Slot(regionIndex);
  // Slot 1 emptied at time 1000 is due at 1000 + 14400 = 15400; a call at exactly 15400 does
  // nothing yet, a later one refills.
  if (TimeController::Instance().GetCurrentTime() > slot.LastActivationTime + slot.ChargeTime)
    ActivateBubbling(planedIndex, regionIndex);
}

void PlanetCapsulesDataWrapper::AddBubbleToMax(int regionIndex) {
  PlanetCapsuleRegionData& slot = Slot(regionIndex);
  // An empty slot stays empty, so buying capacity does not cut its recharge short.
  if (slot.BubblesCount <= 0) return;
  PlanetItemWrapper* planet = CurrentPlanet();
  int capacity = 0;
  if (!ReadCapacity(planet, regionIndex, capacity)) return;
  slot.MaxBubbleCount = capacity;
  // With 3 bubbles left and a capacity raised from 5 to 6, the slot ends at 4 of 6; the minimum
  // keeps a full slot from passing its capacity.
  slot.BubblesCount = std::min(slot.BubblesCount + 1, capacity);
}

void PlanetCapsulesDataWrapper::SkipRechargeTime(int regionIndex, double skipTime) {
  // Moving the stamp back brings the refill nearer: skipping 3600 s turns a due time of 15400 into
  // 11800.
  Slot(regionIndex).LastActivationTime -= skipTime;
}
