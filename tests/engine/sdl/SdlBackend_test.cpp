/*
 * Runs the backend without a window for two frames and checks that the second one ends up in the
 * screenshot file and raises the quit request. The application owns the backend, and its render
 * hook draws into the backend's renderer before the frame is presented. Presenting counts the
 * frames, and the count decides when the file is written.
 */
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessDrivers.h"
#include "engine/core/Application.h"
#include "engine/sdl/SdlImageCodec.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(SdlBackend, OffscreenFramesEndInAScreenshotAndAQuit) {
  testing_support::use_headless_drivers();
  TempFolder folder("glimmora-backend");
  auto path = folder / "shot.png";
  SdlBackendOptions options;
  options.offscreen = true;
  options.offscreen_width = 90;
  options.offscreen_height = 160;
  options.screenshot_path = path.string();
  // Frames count from 1: after the first frame there is no file yet, after the second there is.
  options.screenshot_frame = 2;
  options.audio = false;
  auto backend = SdlBackend::create(options);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->window(), nullptr);
  int drawn = 0;
  // Taken before the move below empties the unique_ptr. It is used only inside the block, while
  // the application that owns the backend is alive.
  SdlBackend* raw = backend.get();
  {
    Application app(std::move(backend));
    // Whoever draws frames draws into the backend's renderer before it presents.
    app.set_render_hook([&] {
      ++drawn;
      EXPECT_EQ(raw->renderer().screen_size(), (Vector2{90, 160}));
      // The second frame differs, so the file must hold the second.
      DrawList list;
      // Fills the left 45 of 90 columns over the full height; the right half keeps the black clear
      // colour.
      list.add_rect({0, 0, 45, 160}, drawn == 1 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
      raw->renderer().begin_frame(90, 160, Color::black());
      raw->renderer().submit(list);
      raw->renderer().end_frame();
    });
    // Booting presents no frame of its own, so the two frame() calls below make a count of exactly
    // 2.
    app.boot();
    app.frame();
    EXPECT_FALSE(raw->quit_requested());
    EXPECT_FALSE(std::filesystem::exists(path));
    app.frame();
    EXPECT_TRUE(raw->quit_requested());
    EXPECT_EQ(raw->frames_presented(), 2);
    EXPECT_GE(raw->now(), 0);
    // Without SDL audio the null device stands in.
    raw->audio().set_volume(raw->audio().music_source(), 0.5f);
    EXPECT_FLOAT_EQ(raw->audio().volume(raw->audio().music_source()), 0.5f);
  }
  Application::reset_engine(true);
  auto shot = SdlImageCodec::load_png(path.string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 90);
  // Green on the left proves that this is the second frame, as the first was red there. Both
  // samples are on a middle row, so the direction of y does not matter.
  EXPECT_EQ(shot->get_pixel(10, 80), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(shot->get_pixel(80, 80), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
