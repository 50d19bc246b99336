#include "engine/scene2d/RenderSystem.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/DrawLayer.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/SortingGroup.h"
#include "engine/scene2d/SortingLayers.h"

namespace engine {
namespace {

// One thing to draw in a sorting context: a renderer, a sorting group's own context or a
// world layer (a camera canvas).
struct Node {
  int layer = 0;
  std::int32_t order = 0;
  std::size_t seq = 0;  // depth-first scene order
  Renderer2D* renderer = nullptr;
  int group = -1;
  const DrawLayer* draw_layer = nullptr;
};

struct Context {
  std::vector<Node> nodes;
  const SortingGroup* group = nullptr;  // null for the root; its alpha is read as each frame walks it
};

// Gathers the scene into nested sorting contexts (the root, then one per sorting group).
class Collector {
 public:
  Collector() : contexts_(1) {
    for (GameObject* root : World::instance().roots()) visit(*root, 0);
  }

  void add_layer(const DrawLayer* draw_layer, int layer, std::int32_t order, std::size_t index) {
    // After every world renderer of the same layer and order.
    contexts_[0].nodes.push_back(
        Node{layer, order, std::numeric_limits<std::size_t>::max() / 2 + index, nullptr, -1, draw_layer});
  }

  // Puts every context in draw order; once, however often it is walked.
  void sort() {
    for (Context& c : contexts_)
      std::stable_sort(c.nodes.begin(), c.nodes.end(), [](const Node& a, const Node& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
      });
  }

  // Calls on_renderer(renderer, alpha) and on_layer(layer) in draw order (after sort()).
  template <class R, class C>
  void walk(R&& on_renderer, C&& on_layer) const {
    walk(0, 1.f, on_renderer, on_layer);
  }

 private:
  void visit(GameObject& object, int context) {
    if (!object.active_in_hierarchy()) return;
    std::size_t here = seq_++;
    if (auto* group = object.get_component<SortingGroup>(); group && group->enabled()) {
      int inner = static_cast<int>(contexts_.size());
      contexts_.push_back(Context{{}, group});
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
  void walk(int context, float alpha, R& on_renderer, C& on_canvas) const {
    for (const Node& n : contexts_[context].nodes) {
      if (n.renderer)
        on_renderer(n.renderer, alpha);
      else if (n.group >= 0)
        walk(n.group, alpha * contexts_[n.group].group->alpha(), on_renderer, on_canvas);
      else if (n.draw_layer)
        on_canvas(n.draw_layer);
    }
  }

  std::vector<Context> contexts_;
  std::size_t seq_ = 0;
};

// A frame's draw order: the world's renderers and world layers sorted together, then the screen layers.
struct DrawOrder {
  Collector world;
  std::vector<const DrawLayer*> overlay;
};

// Gathers and sorts the draw order. `overlays`: every layer, as a frame draws them; otherwise only the world
// layers standing in front of `camera` (off-screen shots).
DrawOrder gather(Camera* camera, bool overlays) {
  DrawOrder order;
  std::size_t index = 0;
  for (DrawLayer* l : DrawLayer::joined()) {
    if (!l->layer_visible()) continue;
    if (l->layer_in_world()) {
      Camera* own = l->layer_camera() ? l->layer_camera() : Camera::main();
      if (overlays || own == camera)
        order.world.add_layer(l, l->layer_sorting_layer(), l->layer_sorting_order(), index);
      ++index;
    } else if (overlays)
      order.overlay.push_back(l);
  }
  order.world.sort();
  std::stable_sort(order.overlay.begin(), order.overlay.end(), [](const DrawLayer* a, const DrawLayer* b) {
    return a->layer_sorting_order() < b->layer_sorting_order();
  });
  return order;
}

// The frame's draw order as last gathered, with what it was gathered from. The tree's generations tell of every
// change to the hierarchy, the active and enabled flags, the components and the renderers' sorting; the layers'
// own settings (a canvas's order, whether it draws on its own) are few, so they are compared as they stand.
class KeptDrawOrder {
 public:
  // Shared: a walk holds its order even if something it calls asks for the order again.
  std::shared_ptr<const DrawOrder> get() {
    std::vector<LayerState> layers = layer_states();
    if (!keep_ || !order_ || generation_ != TreeChanges::generation() ||
        order_generation_ != TreeChanges::order_generation() || layers != layers_) {
      order_ = std::make_shared<const DrawOrder>(gather(nullptr, true));
      generation_ = TreeChanges::generation();
      order_generation_ = TreeChanges::order_generation();
      layers_ = std::move(layers);
      ++builds_;
    }
    return order_;
  }
  void set_keep(bool keep) {
    keep_ = keep;
    order_.reset();
  }
  std::uint64_t builds() const { return builds_; }

 private:
  struct LayerState {
    const DrawLayer* layer;
    bool visible, in_world;
    int sorting_layer;
    std::int32_t order;
    bool operator==(const LayerState&) const = default;
  };
  static std::vector<LayerState> layer_states() {
    std::vector<LayerState> out;
    for (const DrawLayer* l : DrawLayer::joined())
      out.push_back({l, l->layer_visible(), l->layer_in_world(), l->layer_sorting_layer(), l->layer_sorting_order()});
    return out;
  }

  bool keep_ = true;
  std::shared_ptr<const DrawOrder> order_;
  std::uint64_t generation_ = 0, order_generation_ = 0;
  std::vector<LayerState> layers_;
  std::uint64_t builds_ = 0;
};

// ProcessState: scene objects are gone only through the world, which moves the tree's generation, so a kept order
// is never walked after what it points at; nothing to reset.
KeptDrawOrder& kept_order() {
  static KeptDrawOrder kept;
  return kept;
}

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

// `layout`: lay each layer out just before it is drawn (a build of its own); a frame's
// render has run the layout pass already.
void build_scene(DrawList& out, Camera* camera, Vector2 size, bool overlays, bool layout) {
  TargetSize sized(camera, size);
  std::shared_ptr<const DrawOrder> order =
      overlays ? kept_order().get() : std::make_shared<const DrawOrder>(gather(camera, false));
  auto emit = [&](const DrawLayer* l) {
    World::guarded([&] {
      if (layout) const_cast<DrawLayer*>(l)->layout_layer();
      l->emit_layer(out);
    });
  };
  order->world.walk(
      [&](Renderer2D* r, float alpha) {
        if (camera) World::guarded([&] { r->emit(out, *camera, alpha); });
      },
      emit);
  for (const DrawLayer* l : order->overlay) emit(l);
}

RenderSystem::OffscreenFactory& offscreen_factory() {
  static RenderSystem::OffscreenFactory factory;
  return factory;
}

}  // namespace

void RenderSystem::build(DrawList& out, Vector2 screen_size) {
  build_scene(out, Camera::main(), screen_size, true, true);
}

void RenderSystem::layout() {
  TreeChanges::laid_out();
  for (DrawLayer* l : DrawLayer::joined())
    if (l->layer_visible()) World::guarded([&] { l->layout_layer(); });
}

namespace {
bool& lazy_layout() {
  // ProcessState: set by the frame wiring each time it joins a loop to its backend.
  static bool lazy = false;
  return lazy;
}
}  // namespace

void RenderSystem::set_lazy_layout(bool lazy) {
  lazy_layout() = lazy;
  if (!lazy) TreeChanges::settle();
}

void RenderSystem::render() {
  TreeChanges::set_settle(&RenderSystem::layout);
  IRenderer* renderer = Display::renderer();
  // Nobody would see the frame: building it would be wasted.
  if (!renderer || !renderer->wants_frame()) {
    // Laid out when something reads what the pass places, if anything does.
    if (lazy_layout())
      TreeChanges::owe_layout();
    else
      layout();
    return;
  }
  layout();
  Vector2 size = Display::screen_size();
  Camera* camera = Camera::main();
  DrawList list;
  build_scene(list, camera, size, true, false);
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
  build_scene(list, &camera, {static_cast<float>(width), static_cast<float>(height)}, false, true);
  renderer->begin_frame(width, height, camera.background);
  renderer->submit(list);
  renderer->end_frame();
  return renderer->read_pixels();
}

void RenderSystem::set_offscreen_factory(OffscreenFactory factory) { offscreen_factory() = std::move(factory); }

void RenderSystem::set_keep_draw_order(bool keep) { kept_order().set_keep(keep); }
std::uint64_t RenderSystem::draw_order_builds() { return kept_order().builds(); }

std::vector<Renderer2D*> RenderSystem::sorted_renderers() {
  std::vector<Renderer2D*> out;
  kept_order().get()->world.walk([&](Renderer2D* r, float) { out.push_back(r); }, [](const DrawLayer*) {});
  return out;
}

std::int64_t RenderSystem::sort_rank(const GameObject& object) {
  std::int64_t rank = -1, i = 0;
  kept_order().get()->world.walk(
      [&](Renderer2D* r, float) {
        GameObject* o = r->game_object();
        if (o == &object || o->transform().is_child_of(&object.transform())) rank = i;
        ++i;
      },
      [](const DrawLayer*) {});
  return rank;
}

}  // namespace engine
