#include "engine/services/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {

Random& Random::instance() {
  static Random random;
  return random;
}

Random::Random() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  seed(static_cast<std::uint64_t>(now));
}

void Random::seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);  // 1 .. 2^32-1
  // Rejection keeps every value equally likely (plain modulo would favour the low ones).
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw;
  do {
    draw = next_u32();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
  // 24 bits fill a float's mantissa, so 0 and 1 are both reachable exactly.
  return static_cast<float>(next_u32() >> 8) / 16777215.f;
}

float Random::range(float min, float max) {
  float t = value();
  float r = min + (max - min) * t;
  // Rounding may step just past an end.
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

Vector2 Random::inside_unit_circle() {
  for (;;) {
    float x = range(-1.f, 1.f);
    float y = range(-1.f, 1.f);
    if (x * x + y * y <= 1.f) return {x, y};
  }
}

}  // namespace engine
