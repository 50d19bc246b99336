// A pulse grows its object to a multiple of its start scale and back, for ever.
#include "kit/effects/Pulse.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

class PulseTest : public gametest::GameTest {};

TEST_F(PulseTest, ItGrowsFromItsOwnScaleToTheEndScaleInItsTimeAndBackAgainAndAgain) {
  engine::GameObject* badge = engine::GameObject::create("Badge");
  badge->transform().set_local_scale({0.5f, 0.5f, 1});
  auto* pulse = badge->add_component<Pulse>();
  // The end scale is startScale times koefEndScale, axis by axis: {1, 2, 1} times 1.5 gives {1.5,
  // 3, 1.5}. The object's own 0.5 scale only decides where the growth begins.
  pulse->startScale = {1, 2, 1};
  pulse->koefEndScale = 1.5f;
  // With this speed one way takes half a second, so the checks below fall near the start, halfway,
  // at the top, at the bottom and at the top again.
  pulse->koefSpeed = 0.5f;
  const auto scale = [&] { return badge->transform().local_scale(); };
  app.step();
  EXPECT_NEAR(scale().x, 0.5f, 0.08f) << "from the scale it has";
  app.run_seconds(0.25);
  EXPECT_GT(scale().x, 0.6f);
  EXPECT_LT(scale().x, 1.5f);
  app.run_seconds(0.25);
  EXPECT_NEAR(scale().x, 1.5f, 0.05f) << "start scale times the factor";
  EXPECT_NEAR(scale().y, 3, 0.1f);
  app.run_seconds(0.5);
  EXPECT_NEAR(scale().x, 0.5f, 0.08f) << "and back";
  app.run_seconds(0.5);
  EXPECT_NEAR(scale().x, 1.5f, 0.05f) << "again";

  engine::Object::destroy(badge);
  // The pulse has no end of its own, so frames are run past the destroy as well.
  app.run_seconds(0.1);
}

}  // namespace
