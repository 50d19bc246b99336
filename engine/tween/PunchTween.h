#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Kicks a Vector3 property towards start + punch and lets it spring back: `vibrato`
// oscillations whose size fades to nothing, ending exactly on the start value.
// elasticity 0..1 is how far each swing goes back past the start (0: never).
class PunchTween : public TweenNode {
 public:
  PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, int vibrato,
             float elasticity);

  // The offset from the start at a linear fraction 0..1.
  static Vector3 offset_at(Vector3 punch, int vibrato, float elasticity, float t);

 protected:
  void capture() override;
  void apply(float eased, int loop) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
  Vector3 start_;
};

}  // namespace engine
