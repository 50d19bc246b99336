#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

// Tweens on a transform. Each is keyed by the transform's instance id (for kill_target and
// is_tweening) and dies silently once the transform is destroyed.
namespace engine::tweens {

namespace transform_detail {
template <class T, class F>
std::function<T()> reader(Transform& t, F f) {
  return [h = t.handle<Transform>(), f] {
    Transform* tr = h.get();
    return tr ? T(f(*tr)) : T{};
  };
}
template <class T, class F>
std::function<void(T)> writer(Transform& t, F f) {
  return [h = t.handle<Transform>(), f](T v) {
    if (Transform* tr = h.get()) f(*tr, v);
  };
}
}  // namespace transform_detail

Tween bound_to(Transform& t, Tween tween);

using transform_detail::reader;
using transform_detail::writer;

Tween move(Transform& t, Vector3 end, float duration);
Tween move_local(Transform& t, Vector3 end, float duration);
Tween move_local_x(Transform& t, float end, float duration);
Tween move_local_y(Transform& t, float end, float duration);
Tween scale(Transform& t, Vector3 end, float duration);
Tween scale(Transform& t, float uniform, float duration);
Tween scale_x(Transform& t, float end, float duration);
Tween scale_y(Transform& t, float end, float duration);
// Turns the local z angle by plain degrees: 0 -> 720 spins twice, never the short way.
Tween rotate_z(Transform& t, float end_degrees, float duration);
Tween punch_scale(Transform& t, Vector3 amount, float duration, int vibrato = 5, float elasticity = 0.2f);
Tween shake_position(Transform& t, float duration, float strength = 5, int vibrato = 10, float randomness = 90,
                     bool fade_out = true, std::uint32_t seed = 0);
// Along a Catmull-Rom curve in world space from the current position through `points`.
Tween path_move(Transform& t, std::vector<Vector3> points, float duration, bool closed = false, int resolution = 10);

}  // namespace engine::tweens
