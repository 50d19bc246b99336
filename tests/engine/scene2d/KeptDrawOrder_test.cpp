/*
 * Compares frames drawn with a kept draw order against frames whose order is sorted from scratch.
 * Each case builds the same scene, checks that an unchanged frame doesn't rebuild the order,
 * applies one change, and then expects the kept path to give the same items and pixels as the
 * unkept one. The switch for keeping the order is global to RenderSystem, so the helpers and the
 * destructor turn it back on after use. The scene is torn down between cases while the fixture's
 * camera stays.
 */
#include <functional>

#include "SceneTestSupport.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/scene2d/SortingGroup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenetest {
namespace {

// Overlapping sprites in a small tree (a sorting group among them), a camera canvas sorted in with them and two
// overlay canvases, each picture in a colour of its own so any change of order shows in the frame's pixels.
struct OrderScene {
  // Plain pointers looked up by name. A case that destroys an object leaves its entry here
  // dangling, so that name must not be used again in the same case.
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Canvas*> canvases;

  GameObject* operator[](const std::string& name) const { return objects.at(name); }
};

class KeptDrawOrderTest : public SceneTest {
 protected:
  // The setting outlives the fixture, so it is put back for whichever test runs next.
  ~KeptDrawOrderTest() override { RenderSystem::set_keep_draw_order(true); }

  GameObject* sprite(OrderScene& s, const std::string& name, GameObject* parent, Color color, Vector3 at, int order) {
    GameObject* o = GameObject::create(name, parent ? &parent->transform() : nullptr);
    o->transform().set_local_position(at);
    SpriteRenderer* r = add_sprite(o, "game", order);
    r->set_color(color);
    s.objects[name] = o;
    return o;
  }
  Canvas* canvas(OrderScene& s, const std::string& name, Canvas::RenderMode mode, int order, Color color, Vector2 at) {
    GameObject* root = GameObject::create(name);
    auto* c = root->add_component<Canvas>();
    c->set_render_mode(mode);
    c->set_sorting_layer("game");
    c->set_sorting_order(order);
    auto* image = RectTransform::create(name + " image", &root->transform());
    image->set_size({160, 160});
    image->set_anchored_position(at);
    image->game_object()->add_component<ui::Image>()->color = color;
    s.objects[name] = root;
    s.canvases[name] = c;
    return c;
  }
  // Before any change the order is a, a1, a2 (order 0, by hierarchy), then the group at order 1
  // with g1 (-3) before g (2), then b, the world canvas, and the two overlays. The group, b and
  // the canvas all share order 1, which makes their ties visible too.
  OrderScene make_scene() {
    OrderScene s;
    GameObject* a = sprite(s, "a", nullptr, {1, 0, 0, 1}, {0, 0, 0}, 0);
    sprite(s, "a1", a, {0, 1, 0, 1}, {0.3f, 0.2f, 0}, 0);
    sprite(s, "a2", a, {0, 0, 1, 1}, {0.5f, 0.4f, 0}, 0);
    GameObject* g = sprite(s, "g", nullptr, {1, 1, 0, 1}, {-0.4f, -0.3f, 0}, 2);
    auto* group = g->add_component<SortingGroup>();
    group->set_sorting_layer("game");
    group->set_sorting_order(1);
    sprite(s, "g1", g, {1, 0, 1, 0.8f}, {0.2f, 0.5f, 0}, -3);
    sprite(s, "b", nullptr, {0, 1, 1, 1}, {0.1f, -0.2f, 0}, 1);
    canvas(s, "world canvas", Canvas::RenderMode::Camera, 1, {0.5f, 0.5f, 0.5f, 1}, {20, 10});
    canvas(s, "overlay low", Canvas::RenderMode::ScreenOverlay, 0, {1, 0.5f, 0, 1}, {-30, 30});
    canvas(s, "overlay high", Canvas::RenderMode::ScreenOverlay, 1, {0.5f, 0, 1, 0.9f}, {-60, -20});
    return s;
  }

  // The frame as drawn off-screen, and its items in order (kind, colour, place).
  struct Frame {
    std::vector<std::string> items;
    Image pixels;
  };
  // The list is built once and used for both results, so the items and the pixels describe the
  // same frame. Without an off-screen renderer the pixels stay an empty image and only the items
  // are filled in.
  Frame frame() {
    DrawList list = build();
    Frame f;
    for (const DrawItem& item : list.items()) {
      if (auto* q = std::get_if<QuadItem>(&item))
        f.items.push_back(fmt::format("quad {} {} {} {} at {},{}", q->color.r, q->color.g, q->color.b, q->color.a,
                                      q->center.x, q->center.y));
      else if (auto* r = std::get_if<RectItem>(&item))
        f.items.push_back(fmt::format("rect {} {} {} {} at {},{}", r->color.r, r->color.g, r->color.b, r->color.a,
                                      r->rect.x, r->rect.y));
    }
    auto renderer = SdlRenderer::create_offscreen(540, 960);
    if (!renderer) return f;
    renderer->begin_frame(540, 960, Color::black());
    renderer->submit(list);
    renderer->end_frame();
    f.pixels = renderer->read_pixels();
    return f;
  }
  // The same frame with the order gathered and sorted anew.
  Frame unkept_frame() {
    RenderSystem::set_keep_draw_order(false);
    Frame f = frame();
    RenderSystem::set_keep_draw_order(true);
    return f;
  }
};

TEST_F(KeptDrawOrderTest, TheOrderIsGatheredAgainTheFrameItChangesAndTheFrameIsAnUnkeptOnes) {
  struct Case {
    std::string label;
    std::function<void(OrderScene&)> change;
    // Optional setup that runs before the first frame, so that it counts as part of the starting
    // state and not as the change under test.
    std::function<void(OrderScene&)> before_it = {};
  };
  // Each change must alter the list of items, in order, colour or content. Moving b under a1, for
  // example, places it ahead of the group in the hierarchy, so at the shared order 1 it now draws
  // before g1 and g. Disabling the group frees its members to sort alone: g1 goes to the very
  // front with -3, and g with 2 lands after b and the world canvas.
  const std::vector<Case> cases = {
      {"a reparent", [](OrderScene& s) { s["b"]->transform().set_parent(&s["a1"]->transform(), true); }},
      {"a sibling index change", [](OrderScene& s) { s["a2"]->transform().set_as_first_sibling(); }},
      {"a sorting order change", [](OrderScene& s) { s["a"]->get_component<SpriteRenderer>()->set_sorting_order(5); }},
      {"a sorting layer change",
       [](OrderScene& s) { s["b"]->get_component<SpriteRenderer>()->set_sorting_layer("Default"); }},
      {"a sorting group's order change",
       [](OrderScene& s) { s["g"]->get_component<SortingGroup>()->set_sorting_order(-1); }},
      {"a sorting group's alpha change", [](OrderScene& s) { s["g"]->get_component<SortingGroup>()->set_alpha(0.4f); }},
      {"a sorting group disabled", [](OrderScene& s) { s["g"]->get_component<SortingGroup>()->set_enabled(false); }},
      {"a renderer disabled", [](OrderScene& s) { s["a1"]->get_component<SpriteRenderer>()->set_enabled(false); }},
      {"a parent deactivated", [](OrderScene& s) { s["a"]->set_active(false); }},
      {"an item added",
       [this](OrderScene& s) {
         sprite(s, "new", s.objects.at("a"), {1, 1, 1, 1}, {0.2f, -0.1f, 0}, 0);
       }},
      {"an item removed", [](OrderScene& s) { Object::destroy_immediate(s["a1"]); }},
      {"an item added and another removed",
       [this](OrderScene& s) {
         // One sprite goes and one comes, so the number of renderers is the same as before;
         // comparing counts alone would not notice this change.
         Object::destroy_immediate(s["a2"]);
         sprite(s, "new", nullptr, {0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.4f, 0}, 0);
       }},
      {"a camera canvas's order change", [](OrderScene& s) { s.canvases.at("world canvas")->set_sorting_order(-2); }},
      {"an overlay's order change", [](OrderScene& s) { s.canvases.at("overlay low")->set_sorting_order(3); }},
      {"a canvas disabled", [](OrderScene& s) { s.canvases.at("overlay high")->set_enabled(false); }},
      {"a canvas nested in another, drawn in it",
       [](OrderScene& s) { s["overlay low"]->transform().set_parent(&s["overlay high"]->transform(), false); }},
      {"a nested canvas drawn on its own again",
       [](OrderScene& s) { s.canvases.at("overlay low")->override_sorting = true; },
       [](OrderScene& s) { s["overlay low"]->transform().set_parent(&s["overlay high"]->transform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OrderScene scene = make_scene();
    if (c.before_it) c.before_it(scene);
    frame();  // the first layout pass sizes the canvases
    const Frame before = frame();
    // Nothing changed: the order is kept.
    const std::uint64_t kept = RenderSystem::draw_order_builds();
    EXPECT_EQ(frame().items, before.items);
    // The counter must not have moved, which shows that the second identical frame reused the
    // order instead of arriving at the same one by sorting again.
    EXPECT_EQ(RenderSystem::draw_order_builds(), kept);

    c.change(scene);
    // Drawn with keeping still on and before the unkept frame, so it is the kept order itself that
    // has to notice the change.
    const Frame after = frame();
    // Guards the case itself: if the change had no visible effect, the comparisons below would
    // pass without testing anything.
    EXPECT_NE(after.items, before.items) << "the change shows";
    const Frame unkept = unkept_frame();
    EXPECT_EQ(after.items, unkept.items);
    EXPECT_EQ(after.pixels.bytes(), unkept.pixels.bytes());

    // A copy of the root list, since destroying roots changes the world's own. Children go with
    // their roots, and the camera is spared because the next case draws through it.
    const std::vector<GameObject*> roots = World::instance().roots();
    for (GameObject* o : roots)
      if (o != camera_object) Object::destroy_immediate(o);
  }
}

}  // namespace
}  // namespace scenetest
