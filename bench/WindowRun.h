#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "kit/popups/PopupSystem.h"

// The game in a window, as the executable plays it, on a BenchGame's services (started by the caller): SDL's
// off-screen video driver unless SDL_VIDEODRIVER names another (x11 under a real or virtual display), the frame
// clock driven by hand so nothing waits for the display. Leaves as a player would when it ends.
class WindowRun {
 public:
  WindowRun(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::SdlBackendOptions options;
    options.renderer.assets_root = engine::Resources::root().string();
    options.audio = false;
    if (width > 0 && height > 0) {
      options.window.width = width;
      options.window.height = height;
    }
    options.clock = [this] { return now_; };
    auto backend = engine::SdlBackend::create(options);
    if (!backend) return;
    drawer_ = dynamic_cast<engine::SdlRenderer*>(&backend->renderer());
    engine::SdlBackend* sdl = backend.get();
    app_ = std::make_unique<engine::Application>(std::move(backend));
    app::wire_window(*app_, *sdl);
    app_->boot(FirstSceneName());
  }
  ~WindowRun() {
    if (!app_) return;
    BenchGame::Leave(*app_);
    app_->shutdown();
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  bool opened() const { return app_ != nullptr; }
  engine::Application& app() { return *app_; }
  // Null when the backend draws some other way.
  engine::SdlRenderer* drawer() const { return drawer_; }
  std::string renderer_name() const { return drawer_ ? drawer_->backend_name() : "an unknown"; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now_ += 1.0 / 60;
      app_->frame();
    }
  }

  // The main scene open on the board asked for, settled a few seconds with the textures loaded and the start's
  // own notices ("What's new") closed.
  bool ReachMain(bool full) {
    for (int i = 0;
         i < BenchGame::kMainSceneFrames && engine::SceneManager::active_scene_name() != GameSceneNames::Main; ++i)
      Frames(1);
    if (engine::SceneManager::active_scene_name() != GameSceneNames::Main || (full && !BenchGame::FullBoardIsUp()))
      return false;
    Frames(180);
    PopupSystem::Instance()->CloseAll();
    Frames(60);
    return true;
  }

 private:
  double now_ = 0;
  engine::SdlRenderer* drawer_ = nullptr;
  std::unique_ptr<engine::Application> app_;
};

// Plays `measure(run)` in a window on a BenchGame of that name, on the full board or a new player's plain one; a
// board that cannot be made or reached, or no window, skips the benchmark saying why.
template <class Measure>
void OnWindowBoard(benchmark::State& state, const std::string& name, bool full, int width, int height,
                   Measure measure) {
  BenchGame game(name);
  if (full && !game.MakeFullBoard()) {
    state.SkipWithError("the full board with the world joined could not be made");
    return;
  }
  game.StartServices();
  {
    app::DisplayReset display_reset;
    WindowRun run(width, height);
    if (!run.opened() || !run.drawer())
      state.SkipWithError("no window under the video driver");
    else if (!run.ReachMain(full))
      state.SkipWithError("the main scene never opened on the board asked for");
    else
      measure(run);
  }
  engine::Services::stop();
}
