#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace tween_detail {
inline float lerp_value(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 lerp_value(Vector2 a, Vector2 b, float t) { return Vector2::lerp_unclamped(a, b, t); }
inline Vector3 lerp_value(Vector3 a, Vector3 b, float t) { return Vector3::lerp_unclamped(a, b, t); }
inline Color lerp_value(Color a, Color b, float t) { return Color::lerp_unclamped(a, b, t); }
inline float add_value(float a, float b) { return a + b; }
inline Vector2 add_value(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 add_value(Vector3 a, Vector3 b) { return a + b; }
inline Color add_value(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace tween_detail

// A property of type T (float, Vector2, Vector3 or Color) driven between two values.
template <class T>
class ValueTween : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // Without a getter the tween starts at `fixed_start`.
  ValueTween(Getter getter, Setter setter, T end, T fixed_start = T{})
      : getter_(std::move(getter)), setter_(std::move(setter)), end_arg_(end), start_(fixed_start), end_(end) {}

  T start_value() const { return start_; }
  T end_value() const { return end_; }

  // Re-aims a running tween; with from_current the start becomes the current value and
  // the tween plays its full duration again from there.
  void change_end(T end, bool from_current) {
    end_arg_ = end;
    end_ = end;
    if (from_current && getter_) {
      start_ = getter_();
      if (captured() && !is_dead()) seek_back(delay > 0 ? delay : 1e-9);
    }
  }

 protected:
  void capture() override {
    T current = getter_ ? getter_() : start_;
    T given = relative ? tween_detail::add_value(current, end_arg_) : end_arg_;
    if (from) {
      start_ = given;
      end_ = current;
    } else {
      start_ = current;
      end_ = given;
    }
  }

  void apply(float eased, int loop) override {
    if (setter_) setter_(tween_detail::lerp_value(start_, end_, eased + float(loop)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T end_arg_;
  T start_;
  T end_;
};

// Compiled once, in Tweens.cpp.
extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Color>;

}  // namespace engine
