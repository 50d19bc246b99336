/*
 * Checks component lookup, sibling order, parenting, transform arithmetic and the copying of
 * templates and live objects. Each test builds a few objects, calls GameObject, Transform or
 * Templates on them, and compares the resulting pointers, child order or positions with values
 * worked out by hand. The small types below feed the lookup and clone tests: one is reachable
 * through a base class and an interface, one declares nothing about itself, and one holds a value
 * to copy. Tests of refused calls also count the lines in the fixture's log, so an unrelated
 * message logged in them would make them fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Templates.h"

using namespace engine;
using coretest::EngineTest;
using ::testing::ElementsAre;

namespace {

// Not a Component, so a lookup by this type has to cross from the component to another base of the
// same object.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int clicks() const = 0;
};
class Base : public Component {
  ENGINE_COMPONENT(Base, "Tests.Base")
};
// Clickable is the second base, so a Clickable pointer to a Button normally holds another address
// than the Button pointer. A lookup that merely reinterpreted the component's address would break
// here.
class Button : public Base, public Clickable {
  ENGINE_COMPONENT(Button, "GuiScripts.Button")
 public:
  int clicks() const override { return 7; }
};
// Without a macro its type_name falls back to the qualified C++ name, and a clone leaves it out.
class Plain : public Component {};

// The macro opts the class in to cloning, which carries count over to the copy.
class Counter : public Component {
  ENGINE_CLONEABLE(Counter)
 public:
  int count = 0;
};

using HierarchyTest = EngineTest;

TEST_F(HierarchyTest, LookupMatchesSubclassesInterfacesAndExactTypes) {
  GameObject* o = GameObject::create("o");
  auto* base = o->add_component<Base>();
  auto* button = o->add_component<Button>();
  EXPECT_EQ(o->get_component<Base>(), base);  // first in insertion order
  EXPECT_EQ(o->get_component<Clickable>(), button);
  EXPECT_EQ(o->get_component_exact<Button>(), button);
  EXPECT_EQ(o->get_component_exact<Base>(), base);
  EXPECT_EQ(o->get_components<Base>(), (std::vector<Base*>{base, button}));
  EXPECT_EQ(o->get_component<Plain>(), nullptr);
  // The transform is itself a component and comes before any that are added, so asking for plain
  // Component finds it first.
  EXPECT_EQ(o->get_component<Component>(), &o->transform());

  EXPECT_STREQ(button->type_name(), "GuiScripts.Button");
  EXPECT_STREQ(Button::type_name_static(), "GuiScripts.Button");
  // Through a base pointer the name still comes from the object's real class.
  Component* as_base = button;
  EXPECT_STREQ(as_base->type_name(), "GuiScripts.Button");
  EXPECT_STREQ(o->add_component<Plain>()->type_name(), "(anonymous namespace)::Plain");
}

// Each class answers "are you a T?" once; later lookups read the answer. Asked again, in any order and on other
// objects of the same classes, they must give the same components, interfaces at their own address included.
TEST_F(HierarchyTest, LookupAnswersStayRightOnceKnown) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = GameObject::create("o" + std::to_string(i));
    o->add_component<Plain>();
    // The middle object gets no Button, so an answer learnt for the class must not make one appear
    // on an object without it.
    if (i != 1) o->add_component<Button>();
    objects.push_back(o);
  }
  for (int round = 0; round < 2; ++round) {
    for (GameObject* o : objects) {
      auto* button = o->get_component_exact<Button>();
      EXPECT_EQ(o->get_component<Base>(), button);
      Clickable* clickable = o->get_component<Clickable>();
      // The cast moves the pointer to the Clickable part; on the object without a Button it keeps
      // null as null, so both sides match there too.
      EXPECT_EQ(clickable, static_cast<Clickable*>(button));
      if (clickable) {
        EXPECT_EQ(clickable->clicks(), 7);
      }
      EXPECT_EQ(o->get_component<Plain>(), o->get_component_exact<Plain>());
      EXPECT_EQ(o->get_component<Counter>(), nullptr);
      // Transform, Plain and Button make 3; without the Button it is 2.
      EXPECT_EQ(o->get_components<Component>().size(), button ? 3u : 2u);
    }
  }
  // A component on its way out is skipped by the answered lookups too.
  Button* doomed = objects[0]->get_component<Button>();
  Object::destroy(doomed);
  // destroy is deferred, so a frame has to end before the Button is gone. Its object stays and can
  // still be asked.
  app.step();
  EXPECT_EQ(objects[0]->get_component<Base>(), nullptr);
  EXPECT_EQ(objects[2]->get_component<Clickable>(), static_cast<Clickable*>(objects[2]->get_component<Button>()));
}

// The components are added in the order a, a1, b, root, so the expected root, a, a1, b can only
// come from walking the tree.
TEST_F(HierarchyTest, InChildrenIsDepthFirstParentFirstAndSkipsInactiveUnlessAsked) {
  GameObject* root = GameObject::create("root");
  GameObject* a = GameObject::create("a", &root->transform());
  GameObject* a1 = GameObject::create("a1", &a->transform());
  GameObject* b = GameObject::create("b", &root->transform());
  auto* ra = a->add_component<Base>();
  auto* ra1 = a1->add_component<Base>();
  auto* rb = b->add_component<Base>();
  auto* rroot = root->add_component<Base>();

  EXPECT_EQ(root->get_components_in_children<Base>(), (std::vector<Base*>{rroot, ra, ra1, rb}));
  a->set_active(false);
  // Turning a off hides a1 as well, although a1's own flag is still on.
  EXPECT_EQ(root->get_components_in_children<Base>(), (std::vector<Base*>{rroot, rb}));
  EXPECT_EQ(root->get_components_in_children<Base>(true), (std::vector<Base*>{rroot, ra, ra1, rb}));
  // The object asked is held to the same rule as its children: a is inactive, so its own component
  // is not found either.
  EXPECT_EQ(a->get_component_in_children<Base>(), nullptr);
  EXPECT_EQ(a->get_component_in_children<Base>(true), ra);
  EXPECT_EQ(a1->get_component_in_parent<Base>(true), ra1);
  a->set_active(true);
  Object::destroy_immediate(ra1);
  // The search starts at the object itself and climbs: with a1's component gone, the nearest one
  // is a's.
  EXPECT_EQ(a1->get_component_in_parent<Base>(), ra);
  EXPECT_EQ(b->get_component_in_parent<Clickable>(), nullptr);
}

TEST_F(HierarchyTest, SiblingIndexOperations) {
  GameObject* p = GameObject::create("p");
  std::vector<Transform*> kids;
  for (const char* n : {"a", "b", "c", "d"}) kids.push_back(&GameObject::create(n, &p->transform())->transform());
  auto order = [&] {
    std::string s;
    for (std::size_t i = 0; i < p->transform().child_count(); ++i) s += p->transform().child(i)->game_object()->name();
    return s;
  };
  struct Case {
    // Index into kids, which keeps creation order however the siblings move.
    int who;
    int op;  // 0 first, 1 last, 2 set index
    int index;
    const char* expected;
  };
  // The cases share one list, each starting from the order the last one left. For a to index 2,
  // "abdc" without a is "bdc", and putting a back at 2 gives "bdac". Index 99 is held to the end
  // and -5 to the start. The last case puts b where it already stands.
  for (const Case& c : {Case{2, 0, 0, "cabd"}, Case{2, 1, 0, "abdc"}, Case{0, 2, 2, "bdac"}, Case{3, 2, 99, "bacd"},
                        Case{3, 2, -5, "dbac"}, Case{1, 2, 1, "dbac"}}) {
    Transform* t = kids[static_cast<std::size_t>(c.who)];
    if (c.op == 0) t->set_as_first_sibling();
    if (c.op == 1) t->set_as_last_sibling();
    if (c.op == 2) t->set_sibling_index(c.index);
    EXPECT_EQ(order(), c.expected) << "after moving " << t->game_object()->name();
  }
  EXPECT_EQ(kids[3]->sibling_index(), 0);
  EXPECT_EQ(kids[2]->sibling_index(), 3);
}

TEST_F(HierarchyTest, FindByNameAndPathAndReparentingRules) {
  GameObject* root = GameObject::create("root");
  GameObject* panel = GameObject::create("Panel", &root->transform());
  GameObject* label = GameObject::create("Label", &panel->transform());
  EXPECT_EQ(root->transform().find("Panel"), &panel->transform());
  EXPECT_EQ(root->transform().find("Panel/Label"), &label->transform());
  // Each part of a path names a direct child, so a grandchild's bare name finds nothing.
  EXPECT_EQ(root->transform().find("Label"), nullptr);
  EXPECT_EQ(root->transform().find("Panel/Nope"), nullptr);

  root->transform().set_parent(&label->transform());  // a cycle: refused and logged
  EXPECT_EQ(root->transform().parent(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);

  GameObject* other = GameObject::create("other");
  other->set_active(false);
  panel->transform().set_parent(&other->transform());
  // Label's own flag was not touched; it is inactive because its new grandparent is.
  EXPECT_FALSE(label->active_in_hierarchy());
  EXPECT_EQ(root->transform().child_count(), 0u);
  EXPECT_EQ(GameObject::find("Label"), nullptr);  // inactive objects are not found
  other->set_active(true);
  EXPECT_EQ(GameObject::find("Label"), label);
}

constexpr float kEps = 1e-4f;
void expect_near(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}

// A local point is scaled, then turned, then moved by the parent. Local (1, 1, 2) becomes (2, 3,
// 2), turns to (-3, 2, 2) and lands on (7, 7, 3).
TEST_F(HierarchyTest, WorldAndLocalRoundTripUnderARotatedScaledParent) {
  GameObject* parent = GameObject::create("parent");
  Transform& p = parent->transform();
  p.set_local_position({10, 5, 1});
  p.set_local_euler_angles({0, 0, 90});
  p.set_local_scale({2, 3, 1});
  GameObject* child = GameObject::create("child", &p);
  Transform& c = child->transform();
  c.set_local_position({1, 1, 2});
  // x (scaled by 2) turns to +y, y (scaled by 3) to -x.
  expect_near(c.position(), {10 - 3, 5 + 2, 3});
  expect_near(p.transform_point({1, 1, 2}), c.position());
  expect_near(p.inverse_transform_point(c.position()), {1, 1, 2});

  // Setting the world position solves backwards for the local one through the parent's scale and
  // rotation.
  c.set_position({0, 0, 0});
  expect_near(c.position(), {0, 0, 0});
  expect_near(c.local_position(), {-2.5f, 10.f / 3.f, -1});  // (-3y + 10, 2x + 5) = 0

  c.set_local_euler_angles({0, 0, 30});
  // The parent's 90 degrees plus the local 30.
  EXPECT_NEAR(c.rotation_z(), 120, kEps);
  c.set_rotation_z(45);
  // 45 - 90 = -45: the local angle comes back signed, not as 315.
  EXPECT_NEAR(c.local_euler_angles().z, -45, kEps);
  c.set_local_scale({0.5f, 2, 1});
  // Scales multiply axis by axis, 2 * 0.5 and 3 * 2, with the child's own turn left out of it.
  expect_near(c.lossy_scale(), {1, 6, 1});
}

TEST_F(HierarchyTest, SetParentKeepsTheWorldPlaceOrTheLocalValues) {
  GameObject* parent = GameObject::create("parent");
  parent->transform().set_local_position({4, -2, 0});
  parent->transform().set_local_euler_angles({0, 0, -90});
  parent->transform().set_local_scale({2, 2, 1});
  for (bool stays : {true, false}) {
    GameObject* o = GameObject::create("o");
    o->transform().set_local_position({1, 2, 3});
    o->transform().set_local_euler_angles({0, 0, 10});
    o->transform().set_local_scale({4, 4, 1});
    // With true the local values are recomputed so the object stays where it is in the world; with
    // false they are kept and the world place changes.
    o->transform().set_parent(&parent->transform(), stays);
    SCOPED_TRACE(stays);
    if (stays) {
      expect_near(o->transform().position(), {1, 2, 3});
      EXPECT_NEAR(o->transform().rotation_z(), 10, kEps);
      expect_near(o->transform().lossy_scale(), {4, 4, 1});
      // World scale 4 under a parent scaled by 2 leaves a local scale of 2.
      expect_near(o->transform().local_scale(), {2, 2, 1});
    } else {
      expect_near(o->transform().local_position(), {1, 2, 3});
      // The kept local 10 degrees now add to the parent's -90.
      EXPECT_NEAR(o->transform().rotation_z(), -80, kEps);
    }
    o->transform().set_parent(nullptr, true);
    if (stays) expect_near(o->transform().local_position(), {1, 2, 3});
  }
}

TEST_F(HierarchyTest, TemplateCopiesSitUnderTheParentAtTheRequestedPlace) {
  Templates::register_template("Rows/Row", [](GameObject& root) {
    root.set_name("Row");
    root.transform().set_local_position({5, 5, 5});
    root.transform().set_local_scale({3, 3, 3});
    GameObject::create("Icon", &root.transform());
  });
  GameObject* list = GameObject::create("List");
  list->transform().set_local_position({100, 0, 0});
  // Gives the list a child already, so that taking first place below means passing something.
  GameObject::create("Header", &list->transform());

  GameObject* kept = Templates::instantiate("Rows/Row", &list->transform());
  expect_near(kept->transform().local_position(), {5, 5, 5});
  GameObject* at = Templates::instantiate("Rows/Row", &list->transform(), Vector3{1, 2, 0});
  // The given position is local to the parent: 100 + 1 = 101.
  expect_near(at->transform().position(), {101, 2, 0});
  GameObject* world = Templates::instantiate_at_world("Rows/Row", {0, 0, 0}, &list->transform());
  // A world position is turned into a local one, 0 - 100 = -100.
  expect_near(world->transform().local_position(), {-100, 0, 0});
  GameObject* reset = Templates::instantiate_reset("Rows/Row", &list->transform(), true);
  expect_near(reset->transform().local_position(), {0, 0, 0});
  expect_near(reset->transform().local_scale(), {1, 1, 1});
  // It goes ahead of Header and the three copies made before it.
  EXPECT_EQ(reset->transform().sibling_index(), 0);
  // The copy is named after the template's root, "Row", not after its registered path.
  EXPECT_EQ(reset->name(), "Row(Clone)");
  EXPECT_NE(reset->transform().find("Icon"), nullptr);

  EXPECT_EQ(Templates::instantiate("Rows/Missing"), nullptr);
  // Only the unknown name is logged; the four good copies add nothing.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(HierarchyTest, LiveCloneCopiesStateAndSkipsComponentsThatDoNotOptIn) {
  GameObject* live = GameObject::create("Card");
  live->set_tag("cat");
  live->transform().set_local_position({1, 2, 3});
  live->add_component<Counter>()->count = 42;
  live->add_component<Plain>();
  GameObject* child = GameObject::create("Badge", &live->transform());
  child->add_component<Counter>()->count = 7;
  child->set_active(false);

  GameObject* copy = Templates::instantiate(*live);
  EXPECT_EQ(copy->name(), "Card(Clone)");
  EXPECT_TRUE(copy->compare_tag("cat"));
  expect_near(copy->transform().local_position(), {1, 2, 3});
  ASSERT_NE(copy->get_component<Counter>(), nullptr);
  EXPECT_EQ(copy->get_component<Counter>()->count, 42);
  EXPECT_NE(copy->get_component<Counter>(), live->get_component<Counter>());
  // A component that does not opt in is left out without stopping the copy.
  EXPECT_EQ(copy->get_component<Plain>(), nullptr);
  // Finding a child by name reaches inactive ones, unlike GameObject::find.
  Transform* badge = copy->transform().find("Badge");
  ASSERT_NE(badge, nullptr);
  // The child's own flag is copied, so a hidden child is hidden in the copy too.
  EXPECT_FALSE(badge->game_object()->active_self());
  EXPECT_EQ(badge->game_object()->get_component<Counter>()->count, 7);
}

}  // namespace
