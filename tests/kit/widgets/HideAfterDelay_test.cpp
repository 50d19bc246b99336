// An object that hides itself a while after each showing.
#include "kit/widgets/HideAfterDelay.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"

namespace {

class HideAfterDelayTest : public gametest::GameTest {};

TEST_F(HideAfterDelayTest, EachShowingHidesTheObjectItsTimeLaterAndAnEarlierHidingForgetsThePendingOne) {
  // Its time set before it is first shown, as a template sets it.
  engine::GameObject* notice = engine::GameObject::create("Notice");
  notice->set_active(false);
  notice->add_component<HideAfterDelay>()->time = 0.5f;
  notice->set_active(true);
  app.run_seconds(0.4);
  EXPECT_TRUE(notice->active_self());
  app.run_seconds(0.2);
  EXPECT_FALSE(notice->active_self()) << "0.5 s after it was shown";

  // Shown again, hidden early, shown once more: only the last showing counts.
  notice->set_active(true);
  app.run_seconds(0.3);
  notice->set_active(false);
  notice->set_active(true);
  app.run_seconds(0.4);
  EXPECT_TRUE(notice->active_self()) << "0.7 s after the first of them, 0.4 s after the last";
  app.run_seconds(0.2);
  EXPECT_FALSE(notice->active_self());
}

}  // namespace
