#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include "HeadlessDrivers.h"

namespace engine {
namespace {

TEST(SdlWindow, FitsAPortraitNineBySixteenIntoTheDisplay) {
  struct Case {
    int w, h;
    float fraction;
    WindowSize expected;
  };
  const Case cases[] = {
      {1920, 1080, 0.9f, {546, 972}},   // landscape desktop: height decides
      {1024, 768, 0.9f, {388, 691}},
      {500, 2000, 0.9f, {450, 800}},    // tall narrow display: width decides
      {1080, 1920, 1.f, {1080, 1920}},  // a phone-shaped display is filled
      {10, 10, 0.f, {1, 1}},            // degenerate input still makes a window
  };
  for (const auto& c : cases) EXPECT_EQ(SdlWindow::fit_portrait(c.w, c.h, c.fraction), c.expected) << c.w << "x" << c.h;
}

TEST(SdlWindow, OpensHiddenUnderTheOffscreenDriver) {
  testing_support::use_headless_drivers();
  auto window = SdlWindow::create({.hidden = true});
  ASSERT_NE(window, nullptr);
  WindowSize size = window->size();
  // Portrait 9:16 within a rounding pixel.
  EXPECT_GT(size.height, size.width);
  EXPECT_NEAR(size.width * 16.0 / 9.0, size.height, 2.0);
  std::vector<InputEvent> input;
  std::vector<WindowEvent> events;
  window->poll(input, events);
  EXPECT_FALSE(window->quit_requested());
  EXPECT_FALSE(window->paused());
}

}  // namespace
}  // namespace engine
