#pragma once

#include <array>
#include <functional>
#include <utility>

#include "engine/core/ProcessState.h"
#include "events/traits/TypeGameEvent.h"

// The event worlds whose board is open, with what the store's amber offers give them. A world's controller joins
// while its object is active and leaves when it goes; the worlds come with their own modules, so until then no
// world is open and an amber offer pays only its row's generic grant.
class OpenEventWorlds {
 public:
  struct World {
    std::function<void(double amber, bool withBonus)> AddAmber;
    // The world's statistics flag of its first (false) or second (true) offer bought.
    std::function<void(bool secondOffer)> SetOfferIsBought;
  };

  static void Join(TypeGameEvent type, World world) { worlds[Index(type)] = std::move(world); }
  static void Leave(TypeGameEvent type) { worlds[Index(type)] = {}; }
  static bool IsOpen(TypeGameEvent type) { return static_cast<bool>(worlds[Index(type)].AddAmber); }

  // In the worlds' order; the amber comes without the world's bonus.
  static void AddAmberToOpenWorlds(double amber, bool secondOffer) {
    for (TypeGameEvent type : AllGameEvents) {
      const World& world = worlds[Index(type)];
      if (!world.AddAmber) continue;
      world.AddAmber(amber, false);
      if (world.SetOfferIsBought) world.SetOfferIsBought(secondOffer);
    }
  }

  static void Reset() { worlds = {}; }

 private:
  static std::size_t Index(TypeGameEvent type) { return static_cast<std::size_t>(type) % AllGameEvents.size(); }

  static inline std::array<World, AllGameEvents.size()> worlds;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("OpenEventWorlds", &OpenEventWorlds::Reset);
};
