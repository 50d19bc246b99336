#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TreeChanges.h"

namespace engine {

class Camera;
class DrawList;

// Base of everything drawn in the world. RenderSystem sorts renderers by sorting layer,
// then sorting order, then hierarchy order, and asks each to emit its screen items.
class Renderer2D : public Component {
 public:
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string name) {
    if (name == sorting_layer_) return;
    sorting_layer_ = std::move(name);
    TreeChanges::reordered();
  }
  std::int32_t sorting_order() const { return sorting_order_; }
  void set_sorting_order(std::int32_t order) {
    if (order == sorting_order_) return;
    sorting_order_ = order;
    TreeChanges::reordered();
  }

  // Appends this renderer's items in screen pixels as seen through `camera`, with every
  // alpha multiplied by `inherited_alpha` (sorting groups).
  virtual void emit(DrawList& out, const Camera& camera, float inherited_alpha) const = 0;

  // World-space bounds; false when the renderer has nothing to draw.
  virtual bool world_bounds(Rect& out) const;
  // Whether the bounds overlap the camera's view (true when there are no bounds to test).
  bool is_visible(const Camera& camera) const;

 protected:
  Renderer2D() = default;
  Renderer2D(const Renderer2D&) = default;

 private:
  std::string sorting_layer_ = "Default";
  std::int32_t sorting_order_ = 0;
};

}  // namespace engine
