/*
 * Makes the nodes for delayed calls, sequences, punches, shakes and paths, and compiles the typed
 * templates for the four value types. The tween factories build a node, register it so that the
 * manager keeps it alive, set its duration and return a handle, which holds only a weak pointer.
 */
#include "engine/tween/Tweens.h"

namespace engine {

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;

namespace tweens {

ENGINE_TWEENS_INSTANCES_(, float)
ENGINE_TWEENS_INSTANCES_(, Vector2)
ENGINE_TWEENS_INSTANCES_(, Vector3)
ENGINE_TWEENS_INSTANCES_(, Color)

Tween delayed_call(float seconds, std::function<void()> callback, bool ignore_time_scale) {
  auto node = registered(std::make_shared<TweenNode>());
  // The wait is the duration, not the delay, so on_complete fires when the single loop ends. Zero
  // or negative seconds give a loop of no length, which completes on the first update.
  node->duration = seconds < 0 ? 0 : seconds;
  node->ignore_time_scale = ignore_time_scale;
  node->on_complete = std::move(callback);
  return Tween(node);
}

Sequence sequence() { return Sequence(registered(std::make_shared<SequenceNode>())); }

Tween punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
            int vibrato, float elasticity) {
  auto node =
      registered(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, vibrato, elasticity));
  node->duration = duration;
  return Tween(node);
}

Tween shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato, float randomness, bool fade_out, std::uint32_t seed) {
  // Only a shake without its own seed moves the manager's sequence on, so adding a seeded shake
  // leaves the seeds of the others unchanged.
  if (seed == 0) seed = TweenManager::instance().next_seed();
  auto node = registered(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), strength, vibrato,
                                                      randomness, fade_out, seed));
  node->duration = duration;
  return Tween(node);
}

Tween path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
           float duration, bool closed, int resolution) {
  auto node = registered(
      std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points), closed, resolution));
  node->duration = duration;
  return Tween(node);
}

}  // namespace tweens
}  // namespace engine
