#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Image.h"

namespace engine {

class Camera;
class GameObject;
class Renderer2D;

// Builds each frame's draw list and hands it to the active renderer: the world's renderers
// and the world layers (camera canvases) sorted together by sorting layer, then sorting
// order, then hierarchy order (sorting groups drawn as one unit in their place), then the
// screen layers (overlay canvases) by sorting order. Layers join through DrawLayer.
class RenderSystem {
 public:
  using OffscreenFactory = std::function<std::unique_ptr<IRenderer>(int width, int height)>;

  // World through Camera::main() (no world without one), then the canvases; the camera
  // converts at `screen_size` while building.
  static void build(DrawList& out, Vector2 screen_size);
  // The frame's layout pass: every visible layer places its contents for the screen.
  static void layout();
  // One frame: the layout pass, then, only when Display::renderer() is set and wants the frame, the draw list built
  // and drawn into it, cleared to the main camera's background. With lazy layout a frame not drawn owes its layout
  // pass instead, which runs before anything reads a laid-out transform or rect (TreeChanges::settle).
  static void render();
  // Headless runs that draw only now and then (off by default).
  static void set_lazy_layout(bool lazy);
  // The world and the camera canvases seen through `camera`, drawn off-screen at
  // width x height. An image in the background colour if no off-screen renderer exists.
  static Image render_to_image(Camera& camera, int width, int height);
  // How render_to_image gets its renderer: the backend's off-screen one, which the composition root (app/) sets;
  // empty = none, so the image is only the background.
  static void set_offscreen_factory(OffscreenFactory factory);

  // The sorted draw order is kept from frame to frame while nothing it depends on changed (on by default); off,
  // every build gathers and sorts it anew.
  static void set_keep_draw_order(bool keep);
  // How many times the draw order was gathered and sorted for frames so far.
  static std::uint64_t draw_order_builds();

  // Enabled renderers on active objects in draw order, as seen through no particular camera.
  static std::vector<Renderer2D*> sorted_renderers();
  // Place of the object's front-most renderer (on it or below it) in the draw order,
  // higher = in front; -1 when it has none. For picking the front-most of several hits.
  static std::int64_t sort_rank(const GameObject& object);
};

}  // namespace engine
