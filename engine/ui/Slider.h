/*
 * Declares a slider whose range, rounding and value are private, so that changes pass through set
 * and the value, the anchors and the event stay in step. Callers choose between notifying and
 * silent setters; both clamp and redraw.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between min and max, set by pressing or dragging along the slider. The fill
// rect's anchors and the handle's follow the value.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
  ENGINE_COMPONENT(Slider, "Engine.UI.Slider")
  ENGINE_CLONEABLE(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  // Listeners are not copied, so a clone starts without subscribers. It does take the source's
  // fill and handle references and its current value.
  Slider(const Slider& other)
      : Selectable(other),
        IDragHandler(other),
        IBeginDragHandler(other),
        fill_rect(other.fill_rect),
        handle_rect(other.handle_rect),
        direction(other.direction),
        min_(other.min_),
        max_(other.max_),
        whole_numbers_(other.whole_numbers_),
        value_(other.value_) {}

  Handle<RectTransform> fill_rect;
  Handle<RectTransform> handle_rect;
  Direction direction = Direction::LeftToRight;
  Event<float> on_value_changed;

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  bool whole_numbers() const { return whole_numbers_; }
  // Changing the range or the rounding can change the value, and then raises on_value_changed.
  void set_min_value(float v);
  void set_max_value(float v);
  void set_whole_numbers(bool on);

  float value() const { return value_; }
  void set_value(float v) { set(v, true); }
  void set_value_without_notify(float v) { set(v, false); }
  float normalized_value() const;
  // Takes a fraction of the way from min to max, whatever the direction.
  void set_normalized_value(float n);

  void on_pointer_down(PointerEventData& data) override;
  void on_begin_drag(PointerEventData& data) override;
  void on_drag(PointerEventData& data) override;
  void on_enable() override;

 private:
  // An unchanged value redraws but raises no event, even when notify is true.
  void set(float v, bool notify);
  float clamp_value(float v) const;
  void update_visuals();
  void follow_pointer(const PointerEventData& data);

  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
};

}  // namespace engine
