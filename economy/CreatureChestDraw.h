#pragma once

namespace engine {
class Random;
}

// The creatures of a chest: most of them low, the first two just under the highest opened one. `highest` is the
// highest creature id the draw reaches from (the opened creatures less one); every id is the truncated mean of two
// uniform draws, and none goes past `cap`.
class CreatureChestDraw {
 public:
  static int Draw(int highest, int index, int cap, engine::Random& random);
};
