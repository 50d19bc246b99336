#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Shakes a Vector3 property in the x/y plane around its start value and comes back to it.
// `vibrato` is shakes per second; each shake heads roughly opposite to the last one,
// turned by up to ±randomness degrees; with fade_out the shakes shrink to nothing.
// The same seed gives the same shake.
class ShakeTween : public TweenNode {
 public:
  ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength, int vibrato,
             float randomness, bool fade_out, std::uint32_t seed);

 protected:
  void capture() override;
  void apply(float eased, int loop) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fade_out_;
  std::uint32_t seed_;
  Vector3 start_;
  std::vector<Vector3> offsets_;  // one a shake, the last is zero
};

}  // namespace engine
