/*
 * Finds a step's name by using its enum value as a table index, so the table must keep the enum's
 * order.
 */
#include "tutorial/story/NarrativeStep.h"

#include <cstddef>
#include <iterator>

const char* NarrativeStepName(NarrativeStep step) {
  static constexpr const char* names[] = {"GameStart",       "FirstMerge",     "NewEpoch",      "BranchChoice",
                                          "SpaceOpened",     "PlanetPurchase", "MissionLaunch", "LastCreature",
                                          "ShopForDiamonds", "ChestTutorial"};
  const auto index = static_cast<std::size_t>(step);
  // A negative value becomes a huge index and also gives "Unknown".
  return index < std::size(names) ? names[index] : "Unknown";
}
