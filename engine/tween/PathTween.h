#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Moves a Vector3 property along a Catmull-Rom spline from its current value through
// `points`; closed goes back to the start as a loop. Each span is sampled `resolution`
// times so the speed along the curve stays even.
class PathTween : public TweenNode {
 public:
  PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
            bool closed, int resolution);

  // The point at a distance fraction 0..1 along the path (after capture).
  Vector3 point_at(float t) const;

 protected:
  void capture() override;
  void apply(float eased, int loop) override;

 private:
  Vector3 spline(std::size_t span, float u) const;

  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  std::vector<Vector3> points_;  // waypoints given; the start is put in front at capture
  bool closed_;
  int resolution_;
  std::vector<Vector3> nodes_;
  std::vector<float> lengths_;  // cumulative, one per sample
};

}  // namespace engine
