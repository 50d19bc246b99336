/*
 * Builds ready-made tweens for a transform's position, scale, rotation, punch, shake and path. A
 * call wraps a getter and a setter with reader and writer, hands them to a factory such as to or
 * shake, which registers the node with the manager, and passes the resulting handle through
 * bound_to. Start values are not read at the call but when the tween really starts, after its
 * delay. The reader, the writer and the guard hold handles instead of references, so a node may
 * outlast its transform.
 */
#include "engine/tween/TransformTweens.h"

namespace engine::tweens {

// Ties a tween to its transform in two ways: the instance id lets kill_target and is_tweening find
// it, and the guard, which the manager runs before it advances the tween, ends it without on_kill
// once the handle tests false. The handle is captured by value because t may be destroyed first. A
// caller who later chains with_target or alive_while replaces what is set here.
Tween bound_to(Transform& t, Tween tween) {
  Handle<Transform> h = t.handle<Transform>();
  return tween.with_target(t.instance_id()).alive_while([h] { return bool(h); });
}

Tween move(Transform& t, Vector3 end, float duration) {
  return bound_to(t,
                  to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.position(); }),
                              writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_position(v); }), end, duration));
}

Tween move_local(Transform& t, Vector3 end, float duration) {
  return bound_to(
      t, to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.local_position(); }),
                     writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_position(v); }), end, duration));
}

// Drives a float, not a Vector3, so a later change_end on the handle needs a float and answers
// false for a Vector3.
Tween move_local_x(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_position().x; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               // The position is read afresh at every step and only
                                               // x is replaced, so other code can change y and z
                                               // meanwhile: (1, 2, 3) with v = 5 becomes (5, 2, 3).
                                               auto p = tr.local_position();
                                               p.x = v;
                                               tr.set_local_position(p);
                                             }),
                               end, duration));
}

Tween move_local_y(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_position().y; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto p = tr.local_position();
                                               p.y = v;
                                               tr.set_local_position(p);
                                             }),
                               end, duration));
}

Tween scale(Transform& t, Vector3 end, float duration) {
  return bound_to(
      t, to<Vector3>(reader<Vector3>(t, [](Transform& tr) { return tr.local_scale(); }),
                     writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_scale(v); }), end, duration));
}

Tween scale(Transform& t, float uniform, float duration) {
  return scale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween scale_x(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_scale().x; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               // Keeping the current y and z lets scale_x and
                                               // scale_y overlap. A scale tween writes all three
                                               // axes, so run beside them it overwrites their
                                               // result or is overwritten.
                                               auto s = tr.local_scale();
                                               s.x = v;
                                               tr.set_local_scale(s);
                                             }),
                               end, duration));
}

Tween scale_y(Transform& t, float end, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_scale().y; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               auto s = tr.local_scale();
                                               s.y = v;
                                               tr.set_local_scale(s);
                                             }),
                               end, duration));
}

Tween rotate_z(Transform& t, float end_degrees, float duration) {
  return bound_to(t, to<float>(reader<float>(t, [](Transform& tr) { return tr.local_euler_angles().z; }),
                               writer<float>(t,
                                             [](Transform& tr, float v) {
                                               // The angle is handled as a plain number with no
                                               // wrapping, so a start that reads 350 with an end of
                                               // 10 turns back through 340 degrees, not forward
                                               // through 20.
                                               auto e = tr.local_euler_angles();
                                               e.z = v;
                                               tr.set_local_euler_angles(e);
                                             }),
                               end_degrees, duration));
}

Tween punch_scale(Transform& t, Vector3 amount, float duration, int vibrato, float elasticity) {
  return bound_to(t, punch(reader<Vector3>(t, [](Transform& tr) { return tr.local_scale(); }),
                           writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_scale(v); }), amount,
                           duration, vibrato, elasticity));
}

Tween shake_position(Transform& t, float duration, float strength, int vibrato, float randomness, bool fade_out,
                     std::uint32_t seed) {
  // The zero z strength keeps the shake flat: strength 5 becomes (5, 5, 0). A seed of 0 is passed
  // on as it is, and shake then draws one from the manager.
  return bound_to(t, shake(reader<Vector3>(t, [](Transform& tr) { return tr.local_position(); }),
                           writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_local_position(v); }), duration,
                           {strength, strength, 0}, vibrato, randomness, fade_out, seed));
}

// Reads and writes the world position, so the points must be in world space too, whatever the
// parent.
Tween path_move(Transform& t, std::vector<Vector3> points, float duration, bool closed, int resolution) {
  return bound_to(t, path(reader<Vector3>(t, [](Transform& tr) { return tr.position(); }),
                          writer<Vector3>(t, [](Transform& tr, Vector3 v) { tr.set_position(v); }), std::move(points),
                          duration, closed, resolution));
}

}  // namespace engine::tweens
