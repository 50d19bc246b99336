#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/LocalMediationSdk.h"

// How a frame loop is joined to its backend: the display service, input, the renderer
// that draws the frames and the audio clock. The executable and the tests share it.
namespace app {

// Puts the Display service and the input state back as they were at start.
struct DisplayReset {
  DisplayReset() = default;
  DisplayReset(const DisplayReset&) = delete;
  DisplayReset& operator=(const DisplayReset&) = delete;
  ~DisplayReset() {
    engine::Display::reset();
    engine::AudioSystem::reset();
    engine::EventSystem::instance().reset();
  }
};

// Images rendered by the game (share cards) are drawn off-screen by SDL in either mode.
inline void wire_offscreen_images() {
  engine::RenderSystem::set_offscreen_factory([](int width, int height) -> std::unique_ptr<engine::IRenderer> {
    // The art is found under the assets folder, as the frames' renderer finds it.
    engine::SdlRendererOptions options;
    options.assets_root = engine::Resources::root().string();
    return engine::SdlRenderer::create_offscreen(width, height, options);
  });
}

// The null audio device over the assets folder, so headless sounds and music play for their clips' lengths.
// One per folder for the process: sources made on a device keep asking it.
inline engine::NullAudioDevice& headless_audio() {
  static std::map<std::string, std::unique_ptr<engine::NullAudioDevice>> devices;
  const std::string root = engine::Resources::root().string();
  auto& device = devices[root];
  if (!device) device = std::make_unique<engine::NullAudioDevice>(root);
  return *device;
}

// Headless: the default 540 x 960 screen, the null audio device on the loop's clock, and
// the frames `renderer` asks for drawn into it (with its font metrics, so text lays out as
// it will be drawn). With no renderer no frame is built; a frame not drawn lays out only
// when something reads a laid-out position (a script, a tap), before it reads it.
inline void wire_headless(engine::Application& app, engine::IRenderer* renderer) {
  engine::EventSystem::instance().reset();
  engine::Display::set_renderer(renderer);
  if (renderer) engine::Display::set_font_metrics(&renderer->font_metrics());
  wire_offscreen_images();
  engine::AudioSystem::set_device(&headless_audio());
  engine::AudioSystem::install(app);
  engine::EventSystem::instance().install(app);
  engine::RenderSystem::set_lazy_layout(true);
  app.set_render_hook([] { engine::RenderSystem::render(); });
}

// Window (or its off-screen fallback): the display follows the window's size each frame,
// input goes to the event system, and each frame is drawn into the backend's renderer.
// The backend moves its own audio clock.
inline void wire_window(engine::Application& app, engine::SdlBackend& backend) {
  // Someone is there to close an interstitial.
  platform::LocalMediationSdk::SetViewerPresent(true);
  engine::EventSystem::instance().reset();
  engine::Display::set_renderer(&backend.renderer());
  engine::Display::set_font_metrics(&backend.renderer().font_metrics());
  engine::AudioSystem::set_device(&backend.audio());
  engine::Display::set_screen_size(backend.renderer().screen_size());
  wire_offscreen_images();
  app.add_poll_hook([&backend] {
    engine::Display::set_screen_size(backend.renderer().screen_size());
    for (const engine::InputEvent& e : backend.input_events()) engine::EventSystem::instance().queue(e);
  });
  engine::EventSystem::instance().install(app);
  engine::RenderSystem::set_lazy_layout(false);
  app.set_render_hook([] { engine::RenderSystem::render(); });
}

// SDL may only draw off-screen when no display is wanted; a caller's choice stands.
inline void prefer_offscreen_video() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

// Draws one frame's items off-screen and writes them as a PNG.
inline bool write_png(const std::string& path, const engine::DrawList& list, engine::Vector2 size, engine::Color clear,
                      const std::string& assets_root = {}) {
  prefer_offscreen_video();
  engine::SdlRendererOptions options;
  options.assets_root = assets_root;
  int w = int(size.x), h = int(size.y);
  auto renderer = engine::SdlRenderer::create_offscreen(w, h, options);
  if (!renderer) return false;
  renderer->begin_frame(w, h, clear);
  renderer->submit(list);
  renderer->end_frame();
  return renderer->save_screenshot(path);
}

}  // namespace app
