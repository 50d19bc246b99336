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

inline Tween bound_to(Transform& t, Tween tween) {
  Handle<Transform> h = t.handle<Transform>();
  return tween.with_target(t.instance_id()).alive_while([h] { return bool(h); });
}

using transform_detail::reader;
using transform_detail::writer;

inline Tween move(Transform& t, Vector3 end, float duration) {
  return bound_to(t, to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.position(); }),
                                 writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_position(v); }), end,
                                 duration));
}
inline Tween move_local(Transform& t, Vector3 end, float duration) {
  return bound_to(t, to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.local_position(); }),
                                 writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_position(v); }), end,
                                 duration));
}
inline Tween move_local_x(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_position().x; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto p = tr.local_position();
                                               p.x = v;
                                               tr.set_local_position(p);
                                             }),
                               end, duration));
}
inline Tween move_local_y(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_position().y; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto p = tr.local_position();
                                               p.y = v;
                                               tr.set_local_position(p);
                                             }),
                               end, duration));
}
inline Tween scale(Transform& t, Vector3 end, float duration) {
  return bound_to(t, to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.local_scale(); }),
                                 writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_scale(v); }), end,
                                 duration));
}
inline Tween scale(Transform& t, float uniform, float duration) {
  return scale(t, Vector3{uniform, uniform, uniform}, duration);
}
inline Tween scale_x(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_scale().x; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto s = tr.local_scale();
                                               s.x = v;
                                               tr.set_local_scale(s);
                                             }),
                               end, duration));
}
inline Tween scale_y(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_scale().y; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto s = tr.local_scale();
                                               s.y = v;
                                               tr.set_local_scale(s);
                                             }),
                               end, duration));
}
// Turns the local z angle by plain degrees: 0 -> 720 spins twice, never the short way.
inline Tween rotate_z(Transform& t, float end_degrees, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_euler_angles().z; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto e = tr.local_euler_angles();
                                               e.z = v;
                                               tr.set_local_euler_angles(e);
                                             }),
                               end_degrees, duration));
}
inline Tween punch_scale(Transform& t, Vector3 amount, float duration, int vibrato = 5, float elasticity = 0.2f) {
  return bound_to(t, punch(reader<Vector3>(t, [](Transform& tr) { return tr.local_scale(); }),
                           writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_scale(v); }), amount,
                           duration, vibrato, elasticity));
}
inline Tween shake_position(Transform& t, float duration, float strength = 5, int vibrato = 10,
                            float randomness = 90, bool fade_out = true, std::uint32_t seed = 0) {
  return bound_to(t, shake(reader<Vector3>(t, [](Transform& tr) { return tr.local_position(); }),
                           writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_position(v); }), duration,
                           {strength, strength, 0}, vibrato, randomness, fade_out, seed));
}
// Along a Catmull-Rom curve in world space from the current position through `points`.
inline Tween path_move(Transform& t, std::vector<Vector3> points, float duration, bool closed = false,
                       int resolution = 10) {
  return bound_to(t, path(reader<Vector3>(t, [](Transform& tr) { return tr.position(); }),
                          writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_position(v); }),
                          std::move(points), duration, closed, resolution));
}

}  // namespace engine::tweens
