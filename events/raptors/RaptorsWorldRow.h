#pragma once

#include "events/world/WorldTraits.h"

// The WorldOfRaptors world.
struct RaptorsWorldRow {
  static constexpr WorldTraits Traits{.Type = TypeGameEvent::WorldOfRaptors,
                                      .SaveRootKey = "WorldOfRaptors",
                                      .FirstCreaturesKey = "AmountOfBoughtFirstRaptors",
                                      .CreaturesKey = "Raptors",
                                      .CollectionKey = "RaptorsCollectionList",
                                      .AllSeasonsFirstCreaturesKey = "AllSeasonsAmountOfFirstRaptors"};
};
