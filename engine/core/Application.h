#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

// The frame loop, one per process. Each frame:
// poll (backend, then the subsystems', then poll hooks) → start → fixed steps →
// pointer events → update → frame routines → tweens → late update → late tweens →
// deferred destroys → render → end-of-frame routines → pending scene switch.
// The subsystems above engine/core (web requests, settings, resources, tweens, the
// main-thread queue) take their steps through SubsystemHooks, which they join.
class Application {
 public:
  explicit Application(std::unique_ptr<Backend> backend);
  ~Application();  // tears everything down
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* current() { return current_; }

  // Builds the first scene (if any), runs the start-up hooks once.
  void boot(const std::string& first_scene = {});
  // One frame, its length taken from the backend's clock.
  void frame();
  // Frames until quit() or the backend asks to quit; then focus lost, paused and shutdown(). Returns 0.
  int run();

  // Ends the loop after the current frame.
  void quit() { quit_ = true; }
  bool quitting() const { return quit_; }
  // on_application_quit to every component, then everything is destroyed.
  void shutdown();

  // Delivered to every enabled component on an active object, on change only. While paused a frame polls
  // (backend, subsystems, poll hooks) and moves the clocks, and nothing else runs: no step, routine, tween or draw.
  void set_focus(bool focused);
  void set_paused(bool paused);
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }

  void add_poll_hook(std::function<void()> hook) { poll_hooks_.push_back(std::move(hook)); }
  void set_pointer_hook(std::function<void()> hook) { pointer_hook_ = std::move(hook); }
  void set_render_hook(std::function<void()> hook) { render_hook_ = std::move(hook); }

  Backend& backend() { return *backend_; }

  // Resets the engine's process-wide state: objects, routines, pending loads,
  // clocks; with registrations also scenes, templates and the hooks' ran flag.
  static void reset_engine(bool forget_registrations);

 private:
  void run_fixed_steps(float unscaled_dt);

  static Application* current_;
  std::unique_ptr<Backend> backend_;
  std::vector<std::function<void()>> poll_hooks_;
  std::function<void()> pointer_hook_;
  std::function<void()> render_hook_;
  double last_now_ = 0;
  double accumulator_ = 0;
  bool booted_ = false;
  bool shut_down_ = false;
  bool quit_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace engine
