#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

// Making tweens. Each starts on the next manager update (after its delay) unless it is
// put into a sequence first. A typed helper for a new property is one call to `to`:
//   tweens::to<float>([img] { return img->alpha(); }, [img](float a) { img->set_alpha(a); }, 0.f, 0.3f)
//       .with_target(id).alive_while(guard);
namespace engine::tweens {

template <class T>
concept Tweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <class N>
std::shared_ptr<N> registered(std::shared_ptr<N> node) {
  TweenManager::instance().add(node);
  return node;
}

// From the property's value at the real start to `end`.
template <Tweenable T>
Tween to(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto node = registered(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end));
  node->duration = duration;
  return Tween(node);
}

// Between two fixed values; on_value gets every step.
template <Tweenable T>
Tween value(T from, T to, float duration, std::function<void(T)> on_value) {
  auto node = registered(std::make_shared<ValueTween<T>>(nullptr, std::move(on_value), to, from));
  node->duration = duration;
  return Tween(node);
}

// An empty tween whose on_complete is `callback`.
Tween delayed_call(float seconds, std::function<void()> callback, bool ignore_time_scale = false);

// An empty sequence; its own ease defaults to Linear.
Sequence sequence();

Tween punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
            int vibrato = 5, float elasticity = 0.2f);

// seed 0 takes the manager's next seed.
Tween shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato = 10, float randomness = 90, bool fade_out = true, std::uint32_t seed = 0);

Tween path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
           float duration, bool closed = false, int resolution = 10);

// The four kinds a tween drives are compiled once, in Tweens.cpp.
#define ENGINE_TWEENS_INSTANCES_(ext, T)                                                            \
  ext template Tween to<T>(std::function<T()> getter, std::function<void(T)> setter, T end, float); \
  ext template Tween value<T>(T from, T to, float duration, std::function<void(T)> on_value);
ENGINE_TWEENS_INSTANCES_(extern, float)
ENGINE_TWEENS_INSTANCES_(extern, Vector2)
ENGINE_TWEENS_INSTANCES_(extern, Vector3)
ENGINE_TWEENS_INSTANCES_(extern, Color)

}  // namespace engine::tweens
