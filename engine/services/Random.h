#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

// Seedable random source. The distributions are our own, so one seed gives the
// same sequence with every standard library.
class Random {
 public:
  // Seeded from the clock until seed() is called (--seed N).
  static Random& instance();

  Random();
  explicit Random(std::uint64_t seed) { this->seed(seed); }

  // Seeds above 32 bits are folded down; smaller ones are used as they are.
  void seed(std::uint64_t seed);
  std::uint64_t current_seed() const { return seed_; }

  // In [min, max); max <= min answers min.
  int range(int min, int max);
  // In [min, max], both ends included; the ends may come in either order.
  float range(float min, float max);
  // In [0, 1], both ends included.
  float value();
  // A point with x*x + y*y <= 1, uniform over the disc.
  Vector2 inside_unit_circle();

  std::uint32_t next_u32() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
