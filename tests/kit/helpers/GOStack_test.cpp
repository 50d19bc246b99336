/*
 * Checks a pool that Init fills from a named template and that hands out the component of an
 * inactive object. Get does not mark anything as taken: the caller does that by activating the
 * object, and Reset puts the objects back to rest. The fixture registers the template first,
 * because Init asks for it by name.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/helpers/GOStack.h"

namespace {

class Bubble : public engine::Component {
  ENGINE_COMPONENT(Bubble, "Test.Bubble")
};

class GOStackTest : public gametest::GameTest {
 protected:
  GOStackTest() {
    engine::Templates::register_template("Test/Bubble", [](engine::GameObject& root) { root.add_component<Bubble>(); });
    parent = engine::GameObject::create("Parent");
    stack.Init("Test/Bubble", &parent->transform(), 2);
  }
  engine::GameObject* parent = nullptr;
  GOStack<Bubble> stack;
};

TEST_F(GOStackTest, HandsOutTheFirstRestingObjectAndGrowsWhenAllAreOut) {
  EXPECT_EQ(stack.Count(), 2u);
  EXPECT_EQ(parent->transform().child_count(), 2u);
  Bubble* first = stack.Get();
  EXPECT_FALSE(first->game_object()->active_self());
  EXPECT_EQ(stack.Get(), first) << "not activated: still resting, handed out again";
  first->game_object()->set_active(true);
  Bubble* second = stack.Get();
  EXPECT_NE(second, first);
  second->game_object()->set_active(true);
  Bubble* third = stack.Get();
  EXPECT_EQ(stack.Count(), 3u) << "all out: a new one";
  third->game_object()->set_active(true);
  // All three objects are active here, so the next Get can return the first one only if Reset has
  // deactivated it.
  stack.Reset();
  EXPECT_EQ(stack.Get(), first) << "after a reset the oldest comes first";
  EXPECT_FALSE(third->game_object()->active_self());
}

}  // namespace
