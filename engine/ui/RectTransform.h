#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TreeChanges.h"

namespace engine {

class Canvas;

// The layout rectangle of a UI object. Anchors and pivot are 0..1 of the parent's rect;
// a layout pass turns them into the object's Transform position. Moving the Transform
// directly (tweens of the local position) is taken back into anchored_position.
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform, "Engine.RectTransform")
  ENGINE_CLONEABLE(RectTransform)

 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  // A new object with a RectTransform under `parent` (its transform may be null).
  static RectTransform* create(std::string name, Transform* parent = nullptr);

  // A layout pass owed runs before any of these is read: the pass sets them.
  Vector2 anchor_min() const {
    TreeChanges::settle();
    return anchor_min_;
  }
  Vector2 anchor_max() const {
    TreeChanges::settle();
    return anchor_max_;
  }
  Vector2 pivot() const {
    TreeChanges::settle();
    return pivot_;
  }
  Vector2 anchored_position() const;
  Vector2 size_delta() const {
    TreeChanges::settle();
    return size_delta_;
  }
  void set_anchor_min(Vector2 v) { reshape(anchor_min_, v); }
  void set_anchor_max(Vector2 v) { reshape(anchor_max_, v); }
  void set_anchors(Vector2 min, Vector2 max) {
    reshape(anchor_min_, min);
    reshape(anchor_max_, max);
  }
  void set_pivot(Vector2 v) { reshape(pivot_, v); }
  void set_anchored_position(Vector2 v);
  void set_size_delta(Vector2 v) { reshape(size_delta_, v); }

  // Stretch over the whole parent rect (anchors 0..1, no offsets).
  void stretch();
  enum class Axis { Horizontal, Vertical };
  // Sets size_delta so the rect has this size along the axis under the current anchors.
  void set_size_with_current_anchors(Axis axis, float size);
  void set_size(Vector2 size);

  // Local rect: origin at the pivot, in the object's own units. Kept until something it depends on changes.
  Rect rect() const;
  Vector2 size() const {
    Rect r = rect();
    return {r.width, r.height};
  }
  // Bottom-left, top-left, top-right, bottom-right; on a screen-overlay canvas in screen
  // pixels, on a camera canvas in world units. Runs the layout pass of its canvas first.
  void world_corners(Vector3 out[4]) const;
  // The same from the transforms as they stand, without a layout pass.
  void current_world_corners(Vector3 out[4]) const;
  // Screen pixels (axis-aligned bounds of the corners), without a layout pass.
  Rect screen_rect() const;

  // The canvas this object draws in (the nearest enabled canvas up the chain), or null.
  Canvas* canvas() const;

  // Layout pass of every active canvas.
  static void force_update_canvases();

  // From now on a layout pass places this object's transform.
  void awake() override;

  // Places the Transform from the parent's rect now (no layout groups).
  void apply_to_transform();
  // apply_to_transform() from the top of the chain down to this object.
  void apply_chain();
  // A layout pass going down the tree: the rect inside the parent's rect `parent`, with the Transform placed in it.
  Rect place_in(Rect parent);

 private:
  Rect parent_rect() const;
  Rect rect_in(Rect parent) const;
  Vector2 anchor_point_in(Rect parent) const;  // where the pivot goes in the parent's space
  void place_transform(Rect parent);
  // Sets a field the rect depends on; a change tells the layout.
  void reshape(Vector2& field, Vector2 v) {
    if (field == v) return;
    field = v;
    if (game_object()) TreeChanges::changed(*game_object());
  }

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_position_{};
  Vector2 size_delta_{100, 100};
  // Transform position we last wrote, to notice moves made behind our back.
  bool applied_ = false;
  Vector2 applied_position_{};
  // The last rect computed and the tree's generation it holds for.
  mutable Rect rect_{};
  mutable std::uint64_t rect_generation_ = 0;
};

}  // namespace engine
