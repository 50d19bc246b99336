#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

// Something a frame draws besides the world's renderers. A module above the scene (the
// UI's canvases) makes its layers of this, and they join the frame while enabled, so the
// render system draws them without knowing what they are. A world layer stands in front
// of its camera and sorts in with the world renderers by sorting layer and order; a
// screen layer draws over the world by its order.
class DrawLayer {
 public:
  virtual ~DrawLayer();

  // False while the layer is drawn inside another one, or is off.
  virtual bool layer_visible() const = 0;
  virtual bool layer_in_world() const = 0;
  // World layers: the camera it stands in front of (null: the main camera).
  virtual Camera* layer_camera() const = 0;
  // Index in SortingLayers, and the order within it.
  virtual int layer_sorting_layer() const = 0;
  virtual std::int32_t layer_sorting_order() const = 0;
  // Places the layer's contents for the current screen; runs every frame (with lazy layout, every frame drawn
  // and before a read of what it places on frames not drawn).
  virtual void layout_layer() = 0;
  // Appends the layer's items as laid out.
  virtual void emit_layer(DrawList& out) const = 0;

  // The layers in the frame, in the order they joined by sequence (ties keep joining order).
  static std::vector<DrawLayer*> joined();

 protected:
  DrawLayer() = default;
  DrawLayer(const DrawLayer&) {}  // a copy joins on its own
  DrawLayer& operator=(const DrawLayer&) { return *this; }

  // Joins the frame; `sequence` orders layers (creation order, say). Joining twice does nothing.
  void join_frame(std::int64_t sequence);
  void leave_frame();
};

}  // namespace engine
