#include "engine/scene2d/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/SortingGroup.h"
#include "engine/scene2d/SortingLayers.h"

#if __has_include("engine/ui/Canvas.h")
#include "engine/ui/Canvas.h"
#define GLIMMORA_HAS_CANVAS 1
#endif

namespace engine {
namespace {

#ifdef GLIMMORA_HAS_CANVAS
using CanvasT = Canvas;
#else
struct CanvasT {};
#endif

// One thing to draw in a sorting context: a renderer, a sorting group's own context or a
// camera canvas.
struct Node {
  int layer = 0;
  std::int32_t order = 0;
  std::size_t seq = 0;  // depth-first scene order
  Renderer2D* renderer = nullptr;
  int group = -1;
  const CanvasT* canvas = nullptr;
};

struct Context {
  std::vector<Node> nodes;
  float alpha = 1;
};

// Gathers the scene into nested sorting contexts (the root, then one per sorting group).
class Collector {
 public:
  Collector() : contexts_(1) {
    for (GameObject* root : World::instance().roots()) visit(*root, 0);
  }

  void add_canvas(const CanvasT* canvas, int layer, std::int32_t order, std::size_t index) {
    // After every world renderer of the same layer and order.
    contexts_[0].nodes.push_back(
        Node{layer, order, std::numeric_limits<std::size_t>::max() / 2 + index, nullptr, -1, canvas});
  }

  // Calls on_renderer(renderer, alpha) and on_canvas(canvas) in draw order.
  template <class R, class C>
  void walk(R&& on_renderer, C&& on_canvas) {
    walk(0, 1.f, on_renderer, on_canvas);
  }

 private:
  void visit(GameObject& object, int context) {
    if (!object.active_in_hierarchy()) return;
    std::size_t here = seq_++;
    if (auto* group = object.get_component<SortingGroup>(); group && group->enabled()) {
      int inner = static_cast<int>(contexts_.size());
      contexts_.push_back(Context{{}, group->alpha()});
      contexts_[context].nodes.push_back(
          Node{SortingLayers::index_of(group->sorting_layer()), group->sorting_order(), here, nullptr, inner, nullptr});
      context = inner;
    }
    for (Renderer2D* r : object.get_components<Renderer2D>())
      if (r->enabled())
        contexts_[context].nodes.push_back(
            Node{SortingLayers::index_of(r->sorting_layer()), r->sorting_order(), here, r, -1, nullptr});
    Transform& t = object.transform();
    for (std::size_t i = 0; i < t.child_count(); ++i) visit(*t.child(i)->game_object(), context);
  }

  template <class R, class C>
  void walk(int context, float alpha, R& on_renderer, C& on_canvas) {
    auto& nodes = contexts_[context].nodes;
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.seq < b.seq;
    });
    for (const Node& n : nodes) {
      if (n.renderer)
        on_renderer(n.renderer, alpha);
      else if (n.group >= 0)
        walk(n.group, alpha * contexts_[n.group].alpha, on_renderer, on_canvas);
      else if (n.canvas)
        on_canvas(n.canvas);
    }
  }

  std::vector<Context> contexts_;
  std::size_t seq_ = 0;
};

#ifdef GLIMMORA_HAS_CANVAS
template <class C>
int canvas_layer(const C& c) {
  if constexpr (requires { c.sorting_layer(); })
    return SortingLayers::index_of(c.sorting_layer());
  else
    return SortingLayers::index_of(c.sorting_layer);
}
#endif

// Sets the camera's render size for the duration of one build.
class TargetSize {
 public:
  TargetSize(Camera* camera, Vector2 size) : camera_(camera) {
    if (!camera_) return;
    saved_ = camera_->target_size();
    camera_->set_target_size(size);
  }
  ~TargetSize() {
    if (camera_) camera_->set_target_size(saved_);
  }
  TargetSize(const TargetSize&) = delete;
  TargetSize& operator=(const TargetSize&) = delete;

 private:
  Camera* camera_;
  std::optional<Vector2> saved_;
};

void build_scene(DrawList& out, Camera* camera, Vector2 size, bool overlays) {
  TargetSize sized(camera, size);
  Collector collector;
  std::vector<const CanvasT*> overlay;
#ifdef GLIMMORA_HAS_CANVAS
  std::size_t index = 0;
  for (const Canvas* c : Canvas::all_active()) {
    if (c->render_mode() == Canvas::RenderMode::Camera) {
      // Off-screen shots only show the canvases standing in front of their camera.
      Camera* own = c->world_camera ? c->world_camera.get() : Camera::main();
      if (overlays || own == camera) collector.add_canvas(c, canvas_layer(*c), c->sorting_order(), index);
      ++index;
    } else if (overlays)
      overlay.push_back(c);
  }
#endif
  collector.walk(
      [&](Renderer2D* r, float alpha) {
        if (camera) World::guarded([&] { r->emit(out, *camera, alpha); });
      },
      [&](const CanvasT* c) {
#ifdef GLIMMORA_HAS_CANVAS
        World::guarded([&] { c->build_draw_list(out); });
#else
        (void)c;
#endif
      });
#ifdef GLIMMORA_HAS_CANVAS
  std::stable_sort(overlay.begin(), overlay.end(),
                   [](const CanvasT* a, const CanvasT* b) { return a->sorting_order() < b->sorting_order(); });
  for (const Canvas* c : overlay) World::guarded([&] { c->build_draw_list(out); });
#endif
}

RenderSystem::OffscreenFactory& offscreen_factory() {
  static RenderSystem::OffscreenFactory factory;
  return factory;
}

}  // namespace

void RenderSystem::build(DrawList& out, Vector2 screen_size) { build_scene(out, Camera::main(), screen_size, true); }

void RenderSystem::render() {
  IRenderer* renderer = Display::renderer();
  if (!renderer) return;
  Vector2 size = Display::screen_size();
  Camera* camera = Camera::main();
  DrawList list;
  build(list, size);
  renderer->begin_frame(static_cast<int>(size.x), static_cast<int>(size.y),
                        camera ? camera->background : Color::black());
  renderer->submit(list);
  renderer->end_frame();
}

Image RenderSystem::render_to_image(Camera& camera, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::unique_ptr<IRenderer> renderer = offscreen_factory() ? offscreen_factory()(width, height) : nullptr;
  if (!renderer) {
    Log::warning("Render to image: no off-screen renderer, the image is only the background");
    renderer = std::make_unique<NullRenderer>(width, height);
  }
  DrawList list;
  build_scene(list, &camera, {static_cast<float>(width), static_cast<float>(height)}, false);
  renderer->begin_frame(width, height, camera.background);
  renderer->submit(list);
  renderer->end_frame();
  return renderer->read_pixels();
}

void RenderSystem::set_offscreen_factory(OffscreenFactory factory) { offscreen_factory() = std::move(factory); }

std::vector<Renderer2D*> RenderSystem::sorted_renderers() {
  std::vector<Renderer2D*> out;
  Collector collector;
  collector.walk([&](Renderer2D* r, float) { out.push_back(r); }, [](const CanvasT*) {});
  return out;
}

std::int64_t RenderSystem::sort_rank(const GameObject& object) {
  std::int64_t rank = -1, i = 0;
  Collector collector;
  collector.walk(
      [&](Renderer2D* r, float) {
        GameObject* o = r->game_object();
        if (o == &object || o->transform().is_child_of(&object.transform())) rank = i;
        ++i;
      },
      [](const CanvasT*) {});
  return rank;
}

}  // namespace engine
