#pragma once

#include <array>
#include <cstdint>

// The event worlds; every pass over them walks this order.
enum class TypeGameEvent : int32_t { WorldOfRaptors = 0, BugsWorld = 1, Ocean = 2, Avian = 3 };

inline constexpr std::array<TypeGameEvent, 4> AllGameEvents = {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld,
                                                               TypeGameEvent::Ocean, TypeGameEvent::Avian};

// The enum's own name, as the logs and the schedule route write it; "Unknown" outside the four.
inline const char* TypeGameEventName(TypeGameEvent type) {
  static constexpr std::array<const char*, AllGameEvents.size()> names = {"WorldOfRaptors", "BugsWorld", "Ocean",
                                                                          "Avian"};
  const auto index = static_cast<std::size_t>(type);
  return index < names.size() ? names[index] : "Unknown";
}
