#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/TreeStructure.h"
#include "engine/render/Display.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& enabled_canvases() {
  static std::vector<Canvas*> list;
  return list;
}

RectTransform* rect_of(const GameObject& o) { return o.get_component<RectTransform>(); }

// Fitters first, deepest first, so a parent's fitter sees its children's final sizes.
void fit_pass(GameObject& node) {
  if (!node.active_in_hierarchy()) return;
  Transform& t = node.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) fit_pass(*t.child(i)->game_object());
  if (auto* f = node.get_component<ContentSizeFitter>(); f && f->enabled())
    if (auto* rt = rect_of(node)) f->fit(*rt);
}

// Top down, each rect from its parent's as the pass computed it; `own` is the rect of the node the pass starts at.
void arrange_pass(GameObject& node, Rect parent, bool top) {
  if (!node.active_in_hierarchy()) return;
  Rect own{};
  if (auto* rt = rect_of(node)) {
    own = top ? parent : rt->place_in(parent);
    if (auto* g = node.get_component<LayoutGroup>(); g && g->enabled()) g->arrange(*rt);
  }
  Transform& t = node.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) arrange_pass(*t.child(i)->game_object(), own, false);
}

// Every canvas at or below `node` lays its content out at its next pass.
void mark_subtree(GameObject& node) {
  for (Canvas* c : node.get_components_in_children<Canvas>(true)) c->layout_layer_due();
}

void draw_pass(const Canvas& canvas, GameObject& node, float parent_alpha, bool top, DrawList& out) {
  if (!node.active_in_hierarchy()) return;
  float alpha = parent_alpha;
  if (top) {
    alpha = CanvasGroup::alpha_at(node);
  } else {
    if (auto* c = node.get_component<Canvas>(); c && (!c->enabled() || c->override_sorting)) return;
    if (auto* g = node.get_component<CanvasGroup>(); g && g->enabled())
      alpha = g->ignore_parent_groups ? g->alpha : alpha * g->alpha;
  }
  UiDrawContext ctx{&canvas, alpha};
  for (auto* g : node.get_components<Graphic>())
    if (g->enabled()) g->emit(out, ctx);
  Transform& t = node.transform();
  if (t.child_count() == 0) return;
  bool clip = RectMask::clips(node);
  if (clip) out.push_clip(rect_of(node)->screen_rect());
  for (std::size_t i = 0; i < t.child_count(); ++i) draw_pass(canvas, *t.child(i)->game_object(), alpha, false, out);
  if (clip) out.pop_clip();
}

}  // namespace

Canvas::~Canvas() { std::erase(enabled_canvases(), this); }

void Canvas::tree_changed(GameObject* object) {
  if (!object) {
    for (Canvas* c : enabled_canvases()) c->layout_due_ = true;
    return;
  }
  // Only enabled canvases lay out; one enabled later starts with a pass anyway.
  if (enabled_canvases().empty()) return;
  for (Transform* t = &object->transform(); t; t = t->parent())
    if (auto* c = t->game_object()->get_component<Canvas>()) c->layout_due_ = true;
}

void Canvas::on_enable() {
  TreeChanges::set_listener(&Canvas::tree_changed);
  auto& list = enabled_canvases();
  if (std::find(list.begin(), list.end(), this) != list.end()) return;
  // Creation order: instance ids grow with creation.
  auto at = std::find_if(list.begin(), list.end(), [this](Canvas* c) { return c->instance_id() > instance_id(); });
  list.insert(at, this);
  if (!game_object()->get_component<RectTransform>()) game_object()->add_component<RectTransform>();
  join_frame(static_cast<std::int64_t>(instance_id()));
  // Whether it sizes itself or sits in the canvas around it changed, for it and every canvas inside.
  TreeChanges::changed(*game_object());
  mark_subtree(*game_object());
}

void Canvas::on_disable() {
  std::erase(enabled_canvases(), this);
  leave_frame();
  TreeChanges::changed(*game_object());
  mark_subtree(*game_object());
}

int Canvas::layer_sorting_layer() const { return SortingLayers::index_of(sorting_layer_); }
Camera* Canvas::layer_camera() const { return world_camera.get(); }

const std::vector<Canvas*>& Canvas::all_active() {
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* c : enabled_canvases())
    if (c->is_active_and_enabled() && c->is_root()) roots.push_back(c);
  return roots;
}

std::vector<Canvas*> Canvas::in_draw_order() {
  std::vector<Canvas*> out = all_active();
  auto key = [](const Canvas* c) {
    bool overlay = c->render_mode() == RenderMode::ScreenOverlay;
    return std::tuple{overlay ? 1 : 0, overlay ? 0 : SortingLayers::index_of(c->sorting_layer()), c->sorting_order()};
  };
  std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  return out;
}

bool Canvas::is_outermost() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->game_object()->get_component<Canvas>()) return false;
  return true;
}

bool Canvas::is_top_level() const { return enabled() && is_outermost(); }

bool Canvas::is_root() const {
  if (override_sorting) return true;
  if (!enabled()) return false;
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->game_object()->get_component<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::root_canvas() const {
  if (is_root()) return const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->game_object()->get_component<Canvas>(); c && c->enabled()) return c->root_canvas();
  return const_cast<Canvas*>(this);
}

Camera* Canvas::camera() const {
  if (Camera* c = world_camera.get()) return c;
  return Camera::main();
}

float Canvas::scale_factor() const {
  // A nested canvas has the units of the outermost one, whether that one is on or off.
  Canvas* outer = nullptr;
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->game_object()->get_component<Canvas>()) outer = c;
  if (outer) return outer->scale_factor();
  return own_scale_factor(pixel_size());
}

void Canvas::keep_parts() const {
  const std::uint64_t now = TreeStructure::generation();
  if (parts_generation_ == now) return;
  scaler_ = game_object()->get_component<CanvasScaler>();
  rect_transform_ = game_object()->get_component<RectTransform>();
  parts_generation_ = now;
}

float Canvas::own_scale_factor(Vector2 pixels) const {
  keep_parts();
  const CanvasScaler* scaler = scaler_;
  if (!scaler || !scaler->enabled()) return 1;
  // The scaler's fields are public and set in place: the kept factor holds while every input is the same.
  KeptFactor& kept = kept_factor_;
  const int mode = static_cast<int>(scaler->scale_mode);
  if (kept.mode == mode && kept.pixels == pixels && kept.reference == scaler->reference_resolution &&
      kept.match == scaler->match_width_or_height && kept.constant == scaler->constant_scale_factor)
    return kept.factor;
  float f = scaler->scale_factor_for(pixels);
  f = f > 0 ? f : 1;
  kept = {pixels, scaler->reference_resolution, scaler->match_width_or_height, scaler->constant_scale_factor, f, mode};
  return f;
}

Vector2 Canvas::pixel_size() const {
  if (render_mode_ == RenderMode::Camera)
    if (Camera* cam = camera()) return cam->view_size();
  return Display::screen_size();
}

Vector2 Canvas::world_to_screen(Vector3 world) const {
  const Canvas* top = root_canvas();
  if (top->render_mode_ == RenderMode::Camera)
    if (Camera* cam = top->camera()) return cam->world_to_screen(world).xy();
  return world.xy();
}

Vector3 Canvas::screen_to_world(Vector2 screen) const {
  const Canvas* top = root_canvas();
  if (top->render_mode_ == RenderMode::Camera)
    if (Camera* cam = top->camera()) return {cam->screen_to_world({screen.x, screen.y, 0}).xy()};
  return {screen.x, screen.y, 0};
}

void Canvas::place_root() {
  if (!is_top_level()) return;
  // Once per placing: the scale and the size both come from it.
  Vector2 pixels = pixel_size();
  float f = own_scale_factor(pixels);
  Transform* t = transform();
  float z = t->position().z;
  if (render_mode_ == RenderMode::Camera && camera()) {
    Camera* cam = camera();
    Vector3 c = cam->transform()->position();
    float units = f / cam->pixels_per_unit();
    t->set_position({c.x, c.y, z});
    t->set_local_scale({units, units, 1});
  } else {
    Vector2 s = Display::screen_size();
    t->set_position({s.x / 2, s.y / 2, z});
    t->set_local_scale({f, f, 1});
  }
  t->set_local_rotation_z(0);
  t->set_laid_out();
  keep_parts();
  if (RectTransform* rt = rect_transform_) {
    // Divided only when the pixels or the factor moved: the same inputs give the same size.
    if (pixels != placed_pixels_ || f != placed_factor_) {
      placed_size_ = pixels / f;
      placed_pixels_ = pixels;
      placed_factor_ = f;
    }
    rt->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_size_delta(placed_size_);
  }
}

void Canvas::update_layout() {
  if (!is_outermost()) {
    // Nested canvases sit in the layout of the top-level canvas above them.
    for (Transform* t = transform()->parent(); t; t = t->parent())
      if (auto* c = t->game_object()->get_component<Canvas>(); c && c->is_top_level()) {
        c->update_layout();
        return;
      }
    // The canvas around it is off: its own rect stays where that canvas left it, its content is laid in it.
    if (!enabled() || !take_layout_due()) return;
    lay_out_content(game_object()->get_component<RectTransform>()->rect());
    return;
  }
  if (!enabled()) return;
  // Placed every time: the screen, the camera or the canvas's own transform may have moved without the tree
  // changing. A new size changes its rect, which marks the content due.
  place_root();
  if (!take_layout_due()) return;
  Vector2 size = placed_size_;
  lay_out_content({-size.x / 2, -size.y / 2, size.x, size.y});
}

bool Canvas::take_layout_due() {
  if (!layout_due_ && !reads_.changed()) return false;
  layout_due_ = false;
  return true;
}

void Canvas::lay_out_content(Rect own) {
  ++layout_passes_;
  LayoutReads::Recording recording(reads_);
  TreeChanges::Placing placing;
  fit_pass(*game_object());
  arrange_pass(*game_object(), own, true);
}

void Canvas::build_draw_list(DrawList& out) const {
  // Layout is derived state (positions from rect settings), so refreshing it here is safe.
  const_cast<Canvas*>(this)->update_layout();
  emit_layer(out);
}

void Canvas::emit_layer(DrawList& out) const { draw_pass(*this, *game_object(), 1, true, out); }

}  // namespace engine
