/*
 * Sums the board's amber rate afresh on each Calculate, so callers must run it after the creatures
 * change.
 */
#include "events/world/AmberPerSecond.h"

#include <map>

#include "events/world/Balance.h"

void AmberPerSecond::Calculate() {
  amberPerSecond = 0;
  if (!data) return;
  std::map<int, int> byLevel;
  for (const auto& creature : data->Creatures)
    if (creature) ++byLevel[creature->Id];
  for (const auto& [level, count] : byLevel) amberPerSecond += EventWorld::Balance::GetAmbersPerSecond(level) * count;
  // Two creatures of level 0 and one of level 2 give 2 x 1 + 7 = 9; one restart makes it 9.9.
  amberPerSecond *= EventWorld::Balance::GetBonusAmbersForRestart(data->AmountOfRestarts);
  OnAmberPerSecondChangedEvent.invoke();
}

void AmberPerSecond::Dispose() {
  amberPerSecond = 0;
  data = nullptr;
  OnAmberPerSecondChangedEvent.clear();
}
