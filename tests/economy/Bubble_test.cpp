/*
 * Steps the app's time after ShowAt to check the bubble's one-second flight. From the given place
 * it climbs 200 units and grows to three times the given scale while fading, then its object goes
 * inactive. A second ShowAt in mid-flight has to cancel the first one together with its closing
 * hide.
 */
#include "economy/Bubble.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

class BubbleTest : public gametest::GameTest {
 protected:
  BubbleTest() {
    auto* rect = engine::RectTransform::create("Bubble");
    rect->game_object()->add_component<engine::ui::Image>();
    bubble = rect->game_object()->add_component<Bubble>();
    // Starts hidden, so the tests see ShowAt itself switch it on.
    rect->game_object()->set_active(false);
  }
  engine::Vector3 Position() const { return bubble->transform()->position(); }
  Bubble* bubble = nullptr;
};

TEST_F(BubbleTest, ItRisesGrowsAndFadesForASecondThenHides) {
  bubble->ShowAt({100, 50, 0}, {1, 1, 1}, std::nullopt);
  EXPECT_TRUE(bubble->game_object()->active_self());
  app.run_seconds(0.5);
  EXPECT_GT(Position().y, 50);
  EXPECT_LT(Position().y, 250);
  auto* image = bubble->game_object()->get_component<engine::ui::Image>();
  EXPECT_LT(image->color.a, 1);
  app.run_seconds(0.6);
  EXPECT_FALSE(bubble->game_object()->active_self());
  EXPECT_NEAR(Position().y, 250, 0.01);
  EXPECT_NEAR(bubble->transform()->local_scale().x, 3, 0.01);
}

TEST_F(BubbleTest, ASecondShowCutsTheFirstAndStartsFromTheNewPlace) {
  bubble->ShowAt({100, 50, 0}, {1, 1, 1}, std::nullopt);
  app.run_seconds(0.7);
  bubble->ShowAt({300, 0, 0}, {2, 2, 2}, std::nullopt);
  EXPECT_EQ(Position().x, 300);
  EXPECT_EQ(bubble->game_object()->get_component<engine::ui::Image>()->color.a, 1) << "opaque again";
  // The first flight would have ended 1.0 s after its start and this reaches 1.2 s, so a leftover
  // hide would show up here.
  app.run_seconds(0.5);
  EXPECT_TRUE(bubble->game_object()->active_self()) << "the first one's end does not hide the second";
  EXPECT_NEAR(Position().x, 300, 0.01);
  app.run_seconds(0.6);
  EXPECT_FALSE(bubble->game_object()->active_self());
  EXPECT_NEAR(Position().y, 200, 0.01);
  EXPECT_NEAR(bubble->transform()->local_scale().x, 6, 0.01);
}

}  // namespace
