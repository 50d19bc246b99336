/*
 * Covers the helpers that swap one component of a vector or colour and those that ask whether an
 * engine object still exists. The value test runs on plain numbers, while the object test keeps a
 * HeadlessApp, since a deferred destroy takes effect only once a frame is stepped.
 */
#include "kit/Extentions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessApp.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

TEST(Extentions, SetsOnePartAndKeepsTheOthers) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(Extentions::SetX(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(Extentions::SetY(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(Extentions::SetZ(v, 9), Vector3(1, 2, 9));
  const Vector2 w{1, 2};
  EXPECT_EQ(Extentions::SetX(w, 9), Vector2(9, 2));
  EXPECT_EQ(Extentions::SetY(w, 9), Vector2(1, 9));

  const Color c{0.2f, 0.4f, 0.6f, 1};
  EXPECT_EQ(Extentions::SetAlpha(c, 0), Color(0.2f, 0.4f, 0.6f, 0));
  const std::vector<float> rgb{0.1f, 0.3f, 0.5f, 0.9f};  // extra values are ignored
  EXPECT_EQ(Extentions::SetRGB(c.with_alpha(0.7f), rgb), Color(0.1f, 0.3f, 0.5f, 0.7f));
  const std::vector<float> two{0.1f, 0.3f};
  // Two values cannot fill three channels, so the call throws instead of keeping the old blue.
  EXPECT_THROW(Extentions::SetRGB(c, two), std::logic_error);
}

TEST(Extentions, IsExistIsFalseForNoObjectAndForADestroyedOne) {
  engine::HeadlessApp app;
  engine::GameObject* kept = engine::GameObject::create("kept");
  engine::GameObject* doomed = engine::GameObject::create("doomed");
  engine::GameObject* later = engine::GameObject::create("later");
  // The handles are taken while all three objects live, so the later checks go through them and
  // not through dangling raw pointers.
  const engine::Handle<engine::GameObject> keptRef(kept), doomedRef(doomed), laterRef(later);

  EXPECT_FALSE(Extentions::IsExist(engine::Handle<engine::GameObject>()));
  engine::Object::destroy_immediate(doomed);
  engine::Object::destroy(later);
  EXPECT_TRUE(Extentions::IsExist(laterRef));  // destroyed at the end of the frame
  app.step();
  EXPECT_TRUE(Extentions::IsExist(keptRef));
  EXPECT_FALSE(Extentions::IsExist(doomedRef));
  EXPECT_FALSE(Extentions::IsExist(laterRef));
  EXPECT_FALSE(Extentions::IsItAPrefab(kept));
}

}  // namespace
