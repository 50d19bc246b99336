#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: drags move `content` inside the viewport (this object's rect when no
// viewport is set), which clips drawing and touches. The content is expected to be a
// direct child of the viewport, so viewport units are content units.
class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_COMPONENT(ScrollRect, "Engine.UI.ScrollRect")

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float deceleration_rate = 0.135f;  // velocity kept per second
  float scroll_sensitivity = 1;
  // Off: drags do nothing (code can still move the content).
  bool dragging_enabled = true;
  // Normalised position, raised in the late update of a frame that moved the content.
  Event<Vector2> on_value_changed;

  RectTransform* viewport_rect() const;

  // 0..1 per axis: 0 left / bottom, 1 right / top.
  Vector2 normalized_position() const;
  void set_normalized_position(Vector2 p);
  float horizontal_normalized_position() const { return normalized_position().x; }
  float vertical_normalized_position() const { return normalized_position().y; }
  void set_horizontal_normalized_position(float v) { set_axis(0, v); }
  void set_vertical_normalized_position(float v) { set_axis(1, v); }

  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v) { velocity_ = v; }
  void stop_movement() { velocity_ = {}; }
  bool is_dragging() const { return dragging_; }

  // Whether a cell's rect overlaps the viewport (or lies wholly inside it with `fully`).
  bool is_visible(const RectTransform& cell, bool fully = false) const;

  void on_pointer_down(PointerEventData& data) override;
  void on_begin_drag(PointerEventData& data) override;
  void on_drag(PointerEventData& data) override;
  void on_end_drag(PointerEventData& data) override;
  // Wheel steps times scroll_sensitivity, in canvas units.
  void on_scroll(PointerEventData& data) override;
  void late_update() override;
  void on_disable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  void layout() const;
  Bounds view_bounds() const;
  Bounds content_bounds() const;  // in viewport space, grown to the view's size
  Vector2 calculate_offset(Vector2 delta) const;
  void set_content_position(Vector2 position);
  void set_axis(int axis, float value);
  bool pointer_in_viewport(Vector2 screen, Vector2& local) const;

  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointer_start_{};
  Vector2 content_start_{};
  bool has_prev_ = false;
  Vector2 prev_position_{};
  Bounds prev_content_{}, prev_view_{};
};

}  // namespace engine
