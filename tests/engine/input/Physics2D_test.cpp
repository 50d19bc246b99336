/*
 * Tests which points a 2D collider covers, what its world bounds are, and in what order
 * overlapping colliders are reported. Single colliders are checked both directly and through the
 * scene-wide query, so the two must agree. Order is read from the names of the hits, front-most
 * first, and depends on sorting layer, then order in the layer, then place in the hierarchy. Table
 * cases share one scene, so each destroys its objects before the next begins.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/input/Physics2D.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/scene2d/SortingLayers.h"

using namespace engine;

namespace {

class Colliders : public coretest::EngineTest {
 protected:
  // Layers are shared by the whole process; without the reset, those added by one test would still
  // be there in the next.
  ~Colliders() override { SortingLayers::reset(); }
};

// Draws nothing; only its sorting matters here.
class SortOnly : public Renderer2D {
 public:
  void emit(DrawList&, const Camera&, float) const override {}
};

// The expected values follow from scaling and turning the shape. A circle of radius 1 under scale
// (3, 0.5) has radius 3 on both axes, so (0, 2.9) is inside. Under scale 2 an offset of (1, 0)
// puts the centre at (2, 0) with radius 2, so (-0.5, 0), 2.5 away, is outside. A quarter turn
// swaps the box's half sizes 1 and 0.5, so (0, 0.9) is in and (0.9, 0) is out. A box scaled to no
// width holds no point, not even its centre.
TEST_F(Colliders, PointTestsFollowTheTransform) {
  struct Case {
    const char* name;
    bool box;
    Vector3 position, scale;
    float rotation;
    Vector2 offset, point;
    bool inside;
  };
  // Circle radius 1, box size 2 x 1.
  const Case cases[] = {
      {"circle centre", false, {1, 1}, {1, 1, 1}, 0, {}, {1, 1}, true},
      {"circle edge", false, {0, 0}, {1, 1, 1}, 0, {}, {1, 0}, true},
      {"circle just outside", false, {0, 0}, {1, 1, 1}, 0, {}, {1.01f, 0}, false},
      {"circle scaled takes the larger axis", false, {0, 0}, {3, 0.5f, 1}, 0, {}, {0, 2.9f}, true},
      {"circle negative scale", false, {0, 0}, {-2, 2, 1}, 0, {}, {-1.9f, 0}, true},
      {"circle offset scaled", false, {0, 0}, {2, 2, 1}, 0, {1, 0}, {2, 0}, true},
      {"circle offset leaves the origin", false, {0, 0}, {2, 2, 1}, 0, {1, 0}, {-0.5f, 0}, false},
      {"box corner", true, {0, 0}, {1, 1, 1}, 0, {}, {1, 0.5f}, true},
      {"box outside on y", true, {0, 0}, {1, 1, 1}, 0, {}, {0, 0.6f}, false},
      {"box scaled", true, {0, 0}, {2, 2, 1}, 0, {}, {1.9f, 0.9f}, true},
      {"box turned a quarter", true, {0, 0}, {1, 1, 1}, 90, {}, {0, 0.9f}, true},
      {"box turned a quarter, old long side", true, {0, 0}, {1, 1, 1}, 90, {}, {0.9f, 0}, false},
      {"box offset", true, {5, 0}, {1, 1, 1}, 0, {0, 2}, {5, 2.4f}, true},
      {"box flattened", true, {0, 0}, {0, 1, 1}, 0, {}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::create("c");
    go->transform().set_position(c.position);
    go->transform().set_local_scale(c.scale);
    go->transform().set_local_rotation_z(c.rotation);
    // The two arms have different pointer types, so one is cast to the shared base for the
    // conditional to compile.
    Collider2D* col = c.box ? static_cast<Collider2D*>(go->add_component<BoxCollider2D>(Vector2{2, 1}))
                            : go->add_component<CircleCollider2D>(1.f);
    col->offset = c.offset;
    EXPECT_EQ(col->overlap_point(c.point), c.inside);
    // When the point is outside, the query may return anything but this collider.
    EXPECT_EQ(Physics2D::overlap_point(c.point) == col, c.inside);
    // Removed at once, not at the end of a frame, so the next case's query cannot hit it.
    Object::destroy_immediate(go);
  }
}

TEST_F(Colliders, WorldBoundsFollowTheParentChain) {
  auto* parent = GameObject::create("p");
  parent->transform().set_position({10, 0, 0});
  parent->transform().set_local_scale({2, 2, 1});
  auto* child = GameObject::create("c", &parent->transform());
  child->transform().set_local_position({1, 1, 0});
  auto* circle = child->add_component<CircleCollider2D>(0.5f);
  // The parent's scale of 2 applies to position and radius: the centre is 10 + 2 * 1 = 12 and 0 +
  // 2 * 1 = 2, the radius 0.5 * 2 = 1, so the lower corner is (11, 1) and each side is 2.
  EXPECT_EQ(circle->world_bounds(), (Rect{11, 1, 2, 2}));
  auto* box = child->add_component<BoxCollider2D>(Vector2{2, 1});
  child->transform().set_local_rotation_z(90);
  Rect b = box->world_bounds();  // turned: 2 wide and 4 high around (12, 2)
  // Compared with a tolerance because the rotation brings in rounding.
  EXPECT_NEAR(b.x, 11, 1e-4);
  EXPECT_NEAR(b.y, 0, 1e-4);
  EXPECT_NEAR(b.width, 2, 1e-4);
  EXPECT_NEAR(b.height, 4, 1e-4);
}

TEST_F(Colliders, FrontMostFirst) {
  // Added in this order, so "ui" lies in front of "game".
  SortingLayers::add("game");
  SortingLayers::add("ui");
  struct Spec {
    const char* name;
    bool renderer;
    const char* layer;
    int order;
  };
  struct Case {
    const char* name;
    std::vector<Spec> objects;  // in scene order
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"hierarchy: later in front", {{"a", false, "", 0}, {"b", false, "", 0}}, {"b", "a"}},
      {"higher order in front", {{"a", true, "Default", 5}, {"b", true, "Default", 1}}, {"a", "b"}},
      {"layer beats order", {{"a", true, "ui", -100}, {"b", true, "game", 20000}}, {"a", "b"}},
      {"no renderer sorts as Default 0",
       {{"a", true, "Default", -1}, {"b", false, "", 0}, {"c", true, "Default", 1}},
       {"c", "b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    for (const Spec& s : c.objects) {
      auto* go = GameObject::create(s.name);
      go->add_component<CircleCollider2D>(1.f);
      if (s.renderer) {
        auto* r = go->add_component<SortOnly>();
        r->set_sorting_layer(s.layer);
        r->set_sorting_order(s.order);
      }
      made.push_back(go);
    }
    std::vector<std::string> names;
    // All the circles have radius 1 around the origin, so the point, about 0.28 from it, hits
    // every one and only the order is in question.
    for (Collider2D* hit : Physics2D::raycast_all({0.2f, 0.2f})) names.push_back(hit->game_object()->name());
    EXPECT_EQ(names, c.expected);
    for (auto* go : made) Object::destroy_immediate(go);
  }
}

TEST_F(Colliders, ChildAndSiblingOrderDecideWithoutRenderers) {
  auto* root = GameObject::create("root");
  root->add_component<CircleCollider2D>(1.f);
  auto* first = GameObject::create("first", &root->transform());
  first->add_component<CircleCollider2D>(1.f);
  auto* second = GameObject::create("second", &root->transform());
  second->add_component<CircleCollider2D>(1.f);
  auto names = [] {
    std::vector<std::string> out;
    for (Collider2D* hit : Physics2D::raycast_all({0, 0})) out.push_back(hit->game_object()->name());
    return out;
  };
  // The reverse of scene order: a child lies in front of its parent, and a later sibling in front
  // of an earlier one.
  EXPECT_EQ(names(), (std::vector<std::string>{"second", "first", "root"}));
  // Moves it ahead of "first" in the child list and so behind it in picking; the root stays last.
  second->transform().set_as_first_sibling();
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "second", "root"}));
}

}  // namespace
