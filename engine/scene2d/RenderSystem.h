#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class Camera;
class GameObject;
class Renderer2D;

// Builds each frame's draw list: the world's renderers in sorting order, then the
// canvases (camera canvases by sorting layer and order, then screen overlays by order).
class RenderSystem {
 public:
  // World through Camera::main() (nothing of the world without one), then the canvases.
  static void build(DrawList& out, Vector2 screen_size);
  // Builds and draws a frame into Display::renderer(); nothing when none is set.
  static void render();
  // The world and the camera canvases seen through `camera`, drawn off-screen at
  // width x height. An image in the background colour if no off-screen renderer exists.
  static Image render_to_image(Camera& camera, int width, int height);

  // Enabled renderers on active objects in the order they are drawn.
  static std::vector<Renderer2D*> sorted_renderers();
  // Place of the object's front-most renderer in the draw order (higher = in front),
  // -1 when it has none; for picking the front-most of several hits.
  static std::int64_t sort_rank(const GameObject& object);
};

}  // namespace engine
