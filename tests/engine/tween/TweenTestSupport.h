#pragma once

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

namespace engine::test {

// Starts and ends every test with an empty manager and drives time by hand.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::instance().clear(); }
  void TearDown() override { TweenManager::instance().clear(); }

  static void step(float dt, int frames = 1, float unscaled_dt = -1) {
    for (int i = 0; i < frames; ++i) {
      TweenManager::instance().update(dt, unscaled_dt < 0 ? dt : unscaled_dt, false);
      TweenManager::instance().update(dt, unscaled_dt < 0 ? dt : unscaled_dt, true);
    }
  }

  Tween tween_x(float end, float duration) {
    return tweens::to<float>([this] { return x; }, [this](float v) { x = v; }, end, duration)
        .with_ease(Ease::Linear);
  }

  float x = 0;
};

}  // namespace engine::test
