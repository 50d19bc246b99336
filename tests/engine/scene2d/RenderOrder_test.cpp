/*
 * Checks in which order 2D renderers are drawn, which ones are left out, and how sorting groups
 * change both order and alpha. Most of the ordering rules sit in one table: make() turns a list of
 * nodes into objects, an optional tweak alters them, and the drawn names are compared with the
 * expected ones. The remaining tests cover sort ranks, hidden renderers, a disabled camera and the
 * hand-over to the display's renderer. Global state such as the display renderer is put back by
 * the test that changes it.
 */
#include <functional>

#include "SceneTestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene2d/ShapeRenderer.h"
#include "engine/scene2d/SortingGroup.h"

namespace scenetest {
namespace {

// One object to create. With renderer set to false it gets no sprite, and the layer and order are
// then ignored.
struct NodeSpec {
  std::string name;
  std::string parent;  // "" = root
  std::string layer = "Default";
  int order = 0;
  bool renderer = true;
};

using Made = std::map<std::string, GameObject*>;

// The nodes are built first, then tweak runs on them if it isn't empty, and expected lists the
// names from back to front.
struct OrderCase {
  std::string label;
  std::vector<NodeSpec> nodes;
  std::function<void(Made&)> tweak;
  std::vector<std::string> expected;
};

class RenderOrderTest : public SceneTest {
 protected:
  std::map<std::string, GameObject*> make(const std::vector<NodeSpec>& nodes) {
    std::map<std::string, GameObject*> made;
    for (const NodeSpec& n : nodes) {
      // The parent is looked up among the objects made so far, so a parent must come before its
      // children in the list; at() throws otherwise.
      GameObject* o = GameObject::create(n.name, n.parent.empty() ? nullptr : &made.at(n.parent)->transform());
      if (n.renderer) add_sprite(o, n.layer, n.order);
      made[n.name] = o;
    }
    return made;
  }
};

// Makes an object a sorting group. Its order places the whole group among its surroundings, while
// the members' own orders only count inside it.
void group(GameObject* o, const std::string& layer, int order, float alpha = 1) {
  auto* g = o->add_component<SortingGroup>();
  g->set_sorting_layer(layer);
  g->set_sorting_order(order);
  g->set_alpha(alpha);
}

TEST_F(RenderOrderTest, LayerThenOrderThenHierarchy) {
  // In "int32 extremes" the two orders lie 4000000000 apart, more than an int32 can hold, so
  // comparing by subtraction would overflow. In the case of a renderer on the group's own object,
  // g has order 99 but sorts inside the group after c; the group as a whole stands at 60, above o
  // at 50.
  const std::vector<OrderCase> cases = {
      {"layer beats order",
       {{"a", "", "game", 100}, {"b", "", "Default", 5000}, {"c", "", "ui", -5}},
       {},
       {"b", "a", "c"}},
      {"order inside a layer",
       {{"a", "", "game", 3}, {"b", "", "game", -1}, {"c", "", "game", 2}},
       {},
       {"b", "c", "a"}},
      {"int32 extremes",
       {{"a", "", "game", 2000000000}, {"b", "", "game", -2000000000}, {"c", "", "game", 20005 - 4500 + 10000}},
       {},
       {"b", "c", "a"}},
      {"ties: depth first, parent before children",
       {{"p", ""}, {"pa", "p"}, {"pb", "p"}, {"pac", "pa"}, {"q", ""}},
       {},
       {"p", "pa", "pac", "pb", "q"}},
      {"sibling index change",
       {{"p", ""}, {"a", "p"}, {"b", "p"}, {"c", "p"}},
       [](Made& m) { m["c"]->transform().set_as_first_sibling(); },
       {"p", "c", "a", "b"}},
      {"moved to last sibling",
       {{"p", ""}, {"a", "p"}, {"b", "p"}, {"c", "p"}},
       [](Made& m) { m["a"]->transform().set_as_last_sibling(); },
       {"p", "b", "c", "a"}},
      {"unknown layer sorts as Default",
       {{"a", "", "nope", 1}, {"b", "", "game", -9}, {"c", "", "Default", 0}},
       {},
       {"c", "a", "b"}},
      {"sorting group is one unit at its own order",
       {{"z", "", "game", 5},
        {"g", "", "game", 0, false},
        {"x", "g", "game", 100},
        {"y", "g", "game", -5},
        {"w", "", "game", 20}},
       [](Made& m) { group(m["g"], "game", 10); },
       {"z", "y", "x", "w"}},
      {"group's layer wins over its members'",
       {{"g", "", "Default", 0, false}, {"x", "g", "ui", 50}, {"u", "", "ui", 0}, {"d", "", "game", 0}},
       [](Made& m) { group(m["g"], "game", -1); },
       {"x", "d", "u"}},
      {"renderer on the group's own object belongs to it",
       {{"g", "", "game", 99}, {"c", "g", "game", 1}, {"o", "", "game", 50}},
       [](Made& m) { group(m["g"], "game", 60); },
       {"o", "c", "g"}},
      {"nested groups",
       {{"g", "", "game", 0, false},
        {"h", "g", "game", 0, false},
        {"h1", "h", "game", 7},
        {"g1", "g", "game", 3},
        {"o", "", "game", 2}},
       [](Made& m) {
         // Inside g the inner group h counts as one unit at 5, so it follows g1 at 3. The outer
         // group stands at 1 and o at 2, so both members come before o even though their own
         // orders are higher.
         group(m["g"], "game", 1);
         group(m["h"], "game", 5);
       },
       {"g1", "h1", "o"}},
      {"disabled group does not group",
       {{"g", "", "game", 0, false}, {"x", "g", "game", 100}, {"y", "g", "game", -5}, {"w", "", "game", 20}},
       [](Made& m) {
         // With the group off its members sort by themselves again: y at -5, w at 20, x at 100.
         group(m["g"], "game", 10);
         m["g"]->get_component<SortingGroup>()->set_enabled(false);
       },
       {"y", "w", "x"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.label);
    auto made = make(c.nodes);
    if (c.tweak) c.tweak(made);
    EXPECT_EQ(drawn_names(), c.expected);
    std::vector<std::string> sorted;
    // The sorted list of renderers has to agree with what was really drawn.
    for (Renderer2D* r : RenderSystem::sorted_renderers()) sorted.push_back(r->game_object()->name());
    EXPECT_EQ(sorted, c.expected);
    std::vector<GameObject*> roots;  // children die with their roots
    // The roots are picked out before anything is destroyed, because parent() can't be asked of an
    // object that has already gone with its root. The camera isn't in the map and stays for the
    // next case.
    for (auto& [name, o] : made)
      if (!o->transform().parent()) roots.push_back(o);
    for (GameObject* o : roots) Object::destroy_immediate(o);
  }
}

TEST_F(RenderOrderTest, SortRankFollowsDrawOrderAndCountsChildren) {
  auto made = make({{"front", "", "game", 9},
                    {"back", "", "game", 1},
                    {"holder", "", "game", 0, false},
                    {"kid", "holder", "ui", 0}});
  EXPECT_GT(RenderSystem::sort_rank(*made["front"]), RenderSystem::sort_rank(*made["back"]));
  // The holder draws nothing itself; it takes its rank from the kid on the "ui" layer, which lies
  // above everything in "game". An object with nothing to draw, such as the camera's, has rank -1.
  EXPECT_GT(RenderSystem::sort_rank(*made["holder"]), RenderSystem::sort_rank(*made["front"]));
  EXPECT_EQ(RenderSystem::sort_rank(*camera_object), -1);
}

TEST_F(RenderOrderTest, GroupAlphaMultipliesNestedAndOwnAlpha) {
  GameObject* outer = GameObject::create("outer");
  GameObject* inner = GameObject::create("inner", &outer->transform());
  GameObject* leaf = GameObject::create("leaf", &inner->transform());
  GameObject* free = GameObject::create("free");
  group(outer, "Default", 0, 0.5f);
  group(inner, "Default", 0, 0.5f);
  SpriteRenderer* s = add_sprite(leaf);
  s->set_color({1, 0, 0, 0.8f});
  add_sprite(free)->set_alpha(0.8f);

  DrawList list = build();
  auto quads = list.all_of<QuadItem>();
  ASSERT_EQ(quads.size(), 2u);
  // Both groups multiply in: 0.8 * 0.5 * 0.5 = 0.2. The colour channels below are unchanged.
  EXPECT_FLOAT_EQ(quads[0]->color.a, 0.8f * 0.25f);
  EXPECT_EQ(quads[0]->color.r, 1.f);
  EXPECT_EQ(quads[0]->color.g, 0.f);
  EXPECT_FLOAT_EQ(quads[1]->color.a, 0.8f);  // outside the group: untouched

  // Alpha applies to every kind of renderer under the group.
  leaf->add_component<ShapeRenderer>(ShapeRenderer::Shape::Circle, Vector2{1, 1}, Color{0, 0, 1, 1});
  auto circles = drawn_items<CircleItem>();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(circles[0]->color.a, 0.25f);

  // A fully transparent group draws nothing.
  outer->get_component<SortingGroup>()->set_alpha(0);
  // The sprite and the circle under the outer group both vanish, while the sprite outside it is
  // still drawn.
  EXPECT_EQ(drawn_names(), std::vector<std::string>{"free"});
}

TEST_F(RenderOrderTest, HiddenRenderersAreNotDrawn) {
  auto made = make({{"shown", ""},
                    {"disabled", ""},
                    {"inactive", ""},
                    {"parent_off", ""},
                    {"under_off", "parent_off"},
                    {"transparent", ""},
                    {"no_sprite", "", "Default", 0, false}});
  made["disabled"]->get_component<SpriteRenderer>()->set_enabled(false);
  made["inactive"]->set_active(false);
  made["parent_off"]->set_active(false);
  made["transparent"]->get_component<SpriteRenderer>()->set_alpha(0);
  // A renderer that was never given a sprite has nothing to show and is skipped.
  made["no_sprite"]->add_component<SpriteRenderer>();
  EXPECT_EQ(drawn_names(), std::vector<std::string>{"shown"});

  made["parent_off"]->set_active(true);
  // The child was hidden only through its parent, so turning the parent on brings both back,
  // parent first.
  EXPECT_EQ(drawn_names(), (std::vector<std::string>{"shown", "parent_off", "under_off"}));
}

TEST_F(RenderOrderTest, NoCameraMeansNoWorld) {
  make({{"a", ""}});
  camera->set_enabled(false);
  // The sprite still exists and is enabled; it is the missing camera that empties the list, and
  // enabling the camera again restores the single item.
  EXPECT_TRUE(build().empty());
  camera->set_enabled(true);
  EXPECT_EQ(build().size(), 1u);
}

TEST_F(RenderOrderTest, RenderDrawsIntoTheDisplayRendererWithTheBackground) {
  make({{"a", ""}});
  RenderSystem::render();  // no renderer: nothing happens
  NullRenderer renderer(540, 960);
  // Display keeps a pointer to this local renderer, so it has to be cleared again before the test
  // returns.
  Display::set_renderer(&renderer);
  camera->background = {0.1f, 0.2f, 0.3f, 1};
  RenderSystem::render();
  EXPECT_EQ(renderer.frames(), 1);
  // The camera's background is what the frame is cleared with.
  EXPECT_EQ(renderer.last_clear_color(), camera->background);
  EXPECT_EQ(drawn_names(renderer.last_frame()), std::vector<std::string>{"a"});
  Display::set_renderer(nullptr);
}

}  // namespace
}  // namespace scenetest
