#include "engine/core/RoutineScheduler.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RoutineScheduler, Smoke) {
  int step = 0;
  auto body = [&]() -> Routine {
    step = 1;
    co_await NextFrame{};
    step = 2;
  };
  RoutineScheduler s;
  s.start(1, body());
  EXPECT_EQ(step, 1);
}
