#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/DrawLayer.h"
#include "engine/ui/LayoutReads.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

// Root of a UI tree. A screen-overlay canvas covers the screen in screen pixels (divided
// by the scale factor); a camera canvas stands on the camera's plane in the world, one
// canvas unit being scale_factor / pixels_per_unit world units. Canvases that draw on their
// own are the frame's draw layers.
class Canvas : public Component, public DrawLayer {
  ENGINE_COMPONENT(Canvas, "Engine.Canvas")

 public:
  enum class RenderMode { ScreenOverlay, Camera };

  Canvas() = default;
  ~Canvas() override;

  RenderMode render_mode() const { return render_mode_; }
  void set_render_mode(RenderMode mode) {
    if (mode == render_mode_) return;
    render_mode_ = mode;
    if (game_object()) TreeChanges::changed(*game_object());
  }
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }
  // A nested canvas with this set is drawn on its own, by its own order.
  bool override_sorting = false;
  // Camera canvases: the camera to stand in front of; Camera::main() when empty.
  Handle<Camera> world_camera;

  // Canvases drawn on their own (roots and overriding nested ones), enabled on active
  // objects, in creation order.
  static const std::vector<Canvas*>& all_active();
  // all_active() back to front: camera canvases by sorting layer and order, then
  // screen overlays by order; ties keep creation order.
  static std::vector<Canvas*> in_draw_order();

  // From the CanvasScaler on this object; 1 without one.
  float scale_factor() const;
  // Pixels (overlay) or camera pixels (camera mode) the canvas covers.
  Vector2 pixel_size() const;
  // The canvas's size in its own units.
  Vector2 canvas_size() const { return pixel_size() / scale_factor(); }
  // True for a canvas that draws on its own (no enabled canvas around it, or overriding it).
  bool is_root() const;
  // No canvas around it, on or off.
  bool is_outermost() const;
  // Enabled and outermost: it sizes and places its own object. A nested canvas never does, even while the
  // canvas around it is off: it keeps the rect and scale that canvas gives it.
  bool is_top_level() const;
  // The canvas this one draws in (itself when it draws on its own).
  Canvas* root_canvas() const;
  // Sizes and places the canvas object's own transform.
  void place_root();

  // Canvas world space (screen pixels on an overlay, world units on a camera canvas) and screen.
  Vector2 world_to_screen(Vector3 world) const;
  Vector3 screen_to_world(Vector2 screen) const;

  // Layout pass: sizes the canvas, fits content, arranges layout groups, places transforms. It places the canvas
  // itself every time, and lays its content out again only when something in its tree changed since the last pass.
  void update_layout();
  // The layout passes over this canvas's content so far.
  std::uint64_t layout_passes() const { return layout_passes_; }
  // Draw items of this canvas's tree in hierarchy order (runs the layout pass first).
  void build_draw_list(DrawList& out) const;

  void on_enable() override;
  void on_disable() override;

  // The frame's draw layer.
  bool layer_visible() const override { return is_active_and_enabled() && is_root(); }
  bool layer_in_world() const override { return render_mode_ == RenderMode::Camera; }
  Camera* layer_camera() const override;
  int layer_sorting_layer() const override;
  std::int32_t layer_sorting_order() const override { return sorting_order_; }
  void layout_layer() override { update_layout(); }
  // Lay the content out at the next pass even if nothing seems changed.
  void layout_layer_due() { layout_due_ = true; }
  // Draw items as laid out by the last layout pass.
  void emit_layer(DrawList& out) const override;

 private:
  Camera* camera() const;
  // Whether the content needs a pass, clearing the mark if so.
  bool take_layout_due();
  void lay_out_content(Rect own);
  float own_scale_factor(Vector2 pixels) const;
  // The scaler and rect transform on this object, looked up again only when the tree's shape changed.
  void keep_parts() const;
  static void tree_changed(GameObject* object);

  RenderMode render_mode_ = RenderMode::ScreenOverlay;
  int sorting_order_ = 0;
  std::string sorting_layer_ = "Default";
  bool layout_due_ = true;
  Vector2 placed_size_{};
  mutable std::uint64_t parts_generation_ = 0;
  mutable CanvasScaler* scaler_ = nullptr;
  mutable RectTransform* rect_transform_ = nullptr;
  // The last factor and the inputs it came from: a scaler's answer depends on nothing else.
  mutable struct KeptFactor {
    Vector2 pixels{-1, -1}, reference{};
    float match = 0, constant = 0, factor = 1;
    int mode = -1;
  } kept_factor_;
  // The size placed for the last pixels and factor.
  Vector2 placed_pixels_{-1, -1};
  float placed_factor_ = 0;
  std::uint64_t layout_passes_ = 0;
  LayoutReads reads_;
};

}  // namespace engine
