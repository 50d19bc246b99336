#pragma once

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/headless/HeadlessBackend.h"

namespace engine {

// The app driven by hand: every frame's length is given by the caller, so runs
// are deterministic. Destroying it tears the engine down, registrations too,
// so the next one starts clean.
class HeadlessApp {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  HeadlessApp();
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  // Builds the first scene and runs the start-up hooks; step() does it too.
  void boot(const std::string& first_scene = {}) { app_.boot(first_scene); }

  // One frame of dt seconds (does nothing once quit).
  void step(float dt = kFrame);
  void run_frames(int frames, float dt = kFrame);
  // Frames of dt until at least `seconds` have passed.
  void run_seconds(double seconds, float dt = kFrame);
  // Frames until pred() holds (checked before each frame) or max_frames ran.
  bool run_until(const std::function<bool()>& pred, int max_frames, float dt = kFrame);

  void set_focus(bool focused) { app_.set_focus(focused); }
  void set_paused(bool paused) { app_.set_paused(paused); }
  // Focus lost, then paused; and back: resumed, then focus gained.
  void go_background();
  void return_foreground();

  void quit() { app_.quit(); }
  bool quitting() const { return app_.quitting() || backend_->quit_requested(); }
  void shutdown() { app_.shutdown(); }

  Application& app() { return app_; }
  HeadlessBackend& backend() { return *backend_; }
  std::int64_t frames_run() const { return frames_; }

 private:
  HeadlessBackend* backend_;
  Application app_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
