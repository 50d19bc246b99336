#include "engine/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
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

// What the desktop reports becomes the app's focus and pause: minimised or hidden is the pause (and no focus),
// restored or shown its end; focus alone is never the pause. Repeats go on too, for the app to drop.
TEST(SdlWindow, MapsTheDesktopsWindowEventsToFocusAndPause) {
  testing_support::use_headless_drivers();
  auto window = SdlWindow::create({.hidden = true});
  ASSERT_NE(window, nullptr);
  const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(window->native_handle()));
  auto report = [&](std::initializer_list<Uint8> events) {
    std::vector<InputEvent> input;
    std::vector<WindowEvent> out;
    window->poll(input, out);  // whatever the driver queued by itself
    out.clear();
    for (Uint8 event : events) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.windowID = id;
      e.window.event = event;
      SDL_PushEvent(&e);
    }
    window->poll(input, out);
    return out;
  };
  using W = WindowEvent;
  struct Case {
    const char* name;
    std::initializer_list<Uint8> events;
    std::vector<WindowEvent> expected;
  };
  const Case cases[] = {
      {"focus lost, then gained",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
       {W::FocusLost, W::FocusGained}},
      {"minimised, then restored",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
       {W::FocusLost, W::Paused, W::Resumed}},
      {"hidden, then shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {W::FocusLost, W::Paused, W::Resumed}},
      {"a repeat", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, {W::FocusLost, W::FocusLost}},
      {"moved and exposed", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_EXPOSED}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(report(c.events), c.expected) << c.name;
  report({SDL_WINDOWEVENT_MINIMIZED});
  EXPECT_TRUE(window->paused());
  EXPECT_FALSE(window->focused());
}

}  // namespace
}  // namespace engine
