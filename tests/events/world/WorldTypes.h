#pragma once

#include "events/world/TypeGameEvent.h"

namespace worldtypes {

// Short names of the worlds the tests play in.
inline constexpr TypeGameEvent Raptors = TypeGameEvent::WorldOfRaptors;
inline constexpr TypeGameEvent Bugs = TypeGameEvent::BugsWorld;

}  // namespace worldtypes
