#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/services/Random.h"

// In-place shuffles over the game's shared random source, for random placement on grids and quest picks.
class ArrayShuffle {
 public:
  // The same seed and length always give the same permutation, so two arrays shuffled one after the other with
  // one seed stay paired. The shared source is put back as it was, so the rest of the game's draws do not repeat.
  template <class Container>
  static void Shuffle(Container& array, std::uint64_t seed) {
    engine::Random& shared = engine::Random::instance();
    const engine::Random before = shared;
    shared.seed(seed);
    Swaps(array, shared);
    shared = before;
  }

  // Draws from the shared source as it stands.
  template <class Container>
  static void Shuffle(Container& list) {
    Swaps(list, engine::Random::instance());
  }

 private:
  template <class Container>
  static void Swaps(Container& items, engine::Random& random) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) {
      const int j = random.range(i, count);
      using std::swap;
      swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
  }
};
