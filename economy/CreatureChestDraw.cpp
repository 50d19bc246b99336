#include "economy/CreatureChestDraw.h"

#include <algorithm>

#include "engine/services/Random.h"

int CreatureChestDraw::Draw(int highest, int index, int cap, engine::Random& random) {
  const int b = highest;
  int lo = 0, hi = b;
  if (b >= 4) {
    // The first two near the top, the rest well below them.
    lo = index < 2 ? b - 4 : 0;
    hi = index < 2 ? b - 1 : b - 4;
  }
  const int first = random.range(lo, hi);
  const int second = random.range(lo, hi);
  return std::min(cap, (first + second) / 2);
}
