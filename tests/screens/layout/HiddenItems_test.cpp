// The game's own frames drawn twice, with the items that cannot show left out and with every item drawn: the
// same pixels, and on the space map the board under it is not drawn.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/sdl/SdlRenderer.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "screens/popups/NewLevelPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Both members come from the same renderer. A default-built one, with empty pixels, means no
// renderer could be made.
struct Drawn {
  engine::Image pixels;
  engine::FrameCoverage coverage;
};

// Each call makes its own off-screen renderer, so two calls with the same list and size differ
// only in the cull option.
Drawn DrawFrame(const engine::DrawList& list, engine::Vector2 size, bool cull) {
  engine::SdlRendererOptions options;
  options.assets_root = engine::Resources::root().string();
  options.cull_hidden = cull;
  auto renderer = engine::SdlRenderer::create_offscreen(int(size.x), int(size.y), options);
  if (!renderer) return {};
  // Twice: the first frame loads the art.
  for (int i = 0; i < 2; ++i) {
    renderer->begin_frame(int(size.x), int(size.y), engine::Color::black());
    renderer->submit(list);
    renderer->end_frame();
  }
  // Both reads follow the loop, so they describe the second frame, when the art is already loaded.
  return {renderer->read_pixels(), renderer->last_frame_coverage()};
}

TEST(HiddenItemsTest, TheGamesScreensLookTheSameWithTheHiddenItemsLeftOut) {
  engine::Log::set_echo(false);
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  struct Screen {
    const char* name;
    std::function<void()> open;
    // True demands that fewer items are drawn than were submitted; false makes no demand on the
    // count.
    bool leaves_out;
  };
  // Order matters: nothing is closed between rows, so the popup opens while the space map is still
  // up.
  const Screen screens[] = {
      {"the board", [] {}, false},
      {"the space map", [] { GuiController::Instance()->OpenSpaceScreen(true); }, true},
      {"a popup over the map", [] { PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2); }, false},
  };
  for (const Screen& screen : screens) {
    screen.open();
    game.Seconds(1);
    const engine::Vector2 size = engine::Display::screen_size();
    // Built once and submitted to both renderers, so movement in the game cannot cause a
    // difference between the two pictures.
    engine::DrawList list;
    engine::RenderSystem::build(list, size);
    Drawn all = DrawFrame(list, size, false);
    Drawn culled = DrawFrame(list, size, true);
    // Two failed renders would both come back empty, and comparing them would prove nothing.
    ASSERT_FALSE(all.pixels.empty()) << screen.name;
    EXPECT_TRUE(culled.pixels == all.pixels) << screen.name;
    EXPECT_EQ(culled.coverage.items, list.size()) << screen.name;
    if (screen.leaves_out) {
      EXPECT_LT(culled.coverage.drawn, culled.coverage.items) << screen.name;
    }
  }
  engine::Log::set_echo(true);
}

}  // namespace
