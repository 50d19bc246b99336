#pragma once

#include <array>

#include "events/avian/AvianWorldRow.h"
#include "events/bugs/BugsWorldRow.h"
#include "events/ocean/OceanWorldRow.h"
#include "events/raptors/RaptorsWorldRow.h"

// Every world's traits, in the worlds' order.
struct WorldRows {
  static constexpr std::array<const WorldTraits*, 4> All = {&RaptorsWorldRow::Traits, &BugsWorldRow::Traits,
                                                            &OceanWorldRow::Traits, &AvianWorldRow::Traits};
  // Null outside the four worlds.
  static const WorldTraits* Of(TypeGameEvent type) {
    for (const WorldTraits* traits : All)
      if (traits->Type == type) return traits;
    return nullptr;
  }
};
