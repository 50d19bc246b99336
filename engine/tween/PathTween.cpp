/*
 * Moves along a spline at even speed by measuring it first. capture builds the node list from the
 * current value and the waypoints, then a table of running lengths. point_at looks up a distance
 * in that table, turns it into a span and a parameter, and asks spline for the point, which apply
 * passes to the setter. capture has to run first: with no nodes point_at returns a default vector.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> points, bool closed, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      closed_(closed),
      resolution_(std::max(1, resolution)) {}

Vector3 PathTween::spline(std::size_t span, float u) const {
  const std::size_t n = nodes_.size();
  // Neighbours past the ends wrap on a closed path (-1 is the last node) and repeat the end node
  // on an open one.
  auto at = [&](long i) -> Vector3 {
    if (closed_) return nodes_[std::size_t((i % long(n) + long(n)) % long(n))];
    return nodes_[std::size_t(std::clamp(i, 0l, long(n) - 1))];
  };
  long i = long(span);
  Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

void PathTween::capture() {
  nodes_.clear();
  nodes_.push_back(getter_ ? getter_() : Vector3{});
  nodes_.insert(nodes_.end(), points_.begin(), points_.end());
  lengths_.clear();
  // A closed path has one more span, from the last node back to the first.
  std::size_t spans = closed_ ? nodes_.size() : nodes_.size() - 1;
  if (spans == 0) return;
  float total = 0;
  Vector3 last = nodes_[0];
  lengths_.push_back(0);
  for (std::size_t s = 0; s < spans; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      Vector3 p = spline(s, float(k) / float(resolution_));
      total += Vector3::distance(last, p);
      lengths_.push_back(total);
      last = p;
    }
  }
}

Vector3 PathTween::point_at(float t) const {
  if (nodes_.empty()) return {};
  if (lengths_.size() < 2) return nodes_[0];
  t = std::clamp(t, 0.f, 1.f);
  float total = lengths_.back();
  std::size_t samples = lengths_.size() - 1;
  // Returned directly, since the end would fall in a span past the last.
  if (t >= 1) return closed_ ? nodes_[0] : nodes_.back();
  float wanted = t * total;
  std::size_t k = 0;
  if (total > 0) {
    // With lengths 0, 1, 3, resolution 2 and t = 0.5, wanted is 1.5: k becomes 1, within 0.25, and
    // the spline is asked for span 0 at u = 0.625.
    k = std::size_t(std::upper_bound(lengths_.begin(), lengths_.end(), wanted) - lengths_.begin());
    k = std::clamp<std::size_t>(k, 1, samples) - 1;
  } else {
    k = std::min(samples - 1, std::size_t(t * float(samples)));
  }
  float seg = lengths_[k + 1] - lengths_[k];
  float within = seg > 0 ? (wanted - lengths_[k]) / seg : 0;
  float u_global = (float(k) + within) / float(resolution_);
  std::size_t span = std::size_t(u_global);
  return spline(span, u_global - float(span));
}

void PathTween::apply(float eased, int loop) {
  (void)loop;
  if (setter_) setter_(point_at(eased));
}

}  // namespace engine
