#pragma once

#include "events/traits/TypeGameEvent.h"

namespace worldtypes {

// Short names of the worlds the tests play in.
inline constexpr TypeGameEvent Raptors = TypeGameEvent::WorldOfRaptors;
inline constexpr TypeGameEvent Bugs = TypeGameEvent::BugsWorld;
inline constexpr TypeGameEvent Ocean = TypeGameEvent::Ocean;
inline constexpr TypeGameEvent Avian = TypeGameEvent::Avian;

}  // namespace worldtypes
