#pragma once

#include <vector>

#include "core/data/CapsuleItem.h"
#include "core/data/PlanetCapsuleData.h"

// The region bubbles of one planet: regions 1 to 3 get capsules in bursts. A slot hands out its bubbles, then
// refills to its improvement's capacity once its charge time has passed since the last one went.
// Region indexes are 0 to 4; planet indexes are list indexes of the planets wrapper.
class PlanetCapsulesDataWrapper {
 public:
  // Slot 0 and 4 never bubble; slots 1 to 3 recharge in 4 h, 12 h and 24 h whatever an older save says.
  static constexpr double ChargeTimeRegion1 = 14400;
  static constexpr double ChargeTimeRegion2 = 43200;
  static constexpr double ChargeTimeRegion3 = 86400;

  explicit PlanetCapsulesDataWrapper(PlanetCapsuleData& record);
  PlanetCapsulesDataWrapper(const PlanetCapsulesDataWrapper&) = delete;
  PlanetCapsulesDataWrapper& operator=(const PlanetCapsulesDataWrapper&) = delete;

  PlanetCapsuleData& GetData() { return *data; }

  // Null outside 0 to 4.
  PlanetCapsuleRegionData* GetRegionData(int index);
  PlanetCapsuleRegionData& GetCapsulesRegionData(int regionIndex);

  // Takes one bubble; the last one starts the recharge.
  void AddNewCapsule(int regionIndex, CapsuleItem capsule);
  // The first capsule with that index, or a default record; withRemove drops every capsule with that index.
  CapsuleItem GetCapsule(int regionIndex, int index, bool withRemove = false);
  std::vector<CapsuleItem>& GetCapsules(int regionIndex);
  int GetCountCapsules(int regionIndex);

  bool IsBubblingActive(int regionIndex);
  int GetBubblesLeft(int regionIndex);
  int GetBubblesMax(int regionIndex);
  float GetRechargeTime(int regionIndex);
  // The synchronised time of the next refill.
  double GetRechargeTimestamp(int regionIndex);

  // Fills the slot to the capacity of the planet's own bubble improvement.
  void ActivateBubbling(int planetIndex, int regionIndex);
  void RechargeBubbles(int planedIndex, int regionIndex);
  // Right after a capacity improvement was bought: a bubbling slot gets the new maximum and one bubble more.
  // The capacity is read from the active planet, whichever planet this wrapper belongs to.
  void AddBubbleToMax(int regionIndex);
  void SkipRechargeTime(int regionIndex, double skipTime);

  void Dispose() { data = nullptr; }

 private:
  PlanetCapsuleRegionData& Slot(int regionIndex);

  PlanetCapsuleData* data;
};
