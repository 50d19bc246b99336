#include "engine/core/Application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Application* Application::current_ = nullptr;

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  if (current_) throw std::logic_error("only one Application may exist at a time");
  if (!backend_) throw std::logic_error("Application needs a backend");
  current_ = this;
  // The subsystems above engine/core (the platform's quit, the main-thread queue's messages) hook in here.
  SubsystemHooks::attach(*this);
}

Application::~Application() {
  shutdown();
  reset_engine(false);
  SubsystemHooks::detach();
  current_ = nullptr;
}

void Application::reset_engine(bool forget_registrations) {
  World::instance().reset();
  RoutineScheduler::instance().clear();
  SubsystemHooks::reset();  // tweens, the main-thread queue, input
  SceneManager::reset(forget_registrations);
  if (forget_registrations) Templates::clear();
  StartupHooks::reset_ran();
  Time::reset();
}

void Application::boot(const std::string& first_scene) {
  if (booted_) return;
  booted_ = true;
  last_now_ = backend_->now();
  if (!first_scene.empty()) SceneManager::load_scene_now(first_scene);
  StartupHooks::run_once();
}

void Application::frame() {
  if (!booted_) boot();
  World& world = World::instance();
  RoutineScheduler& routines = RoutineScheduler::instance();
  TimeState& t = Time::state();

  double now = backend_->now();
  float dt = static_cast<float>(std::max(0.0, now - last_now_));
  last_now_ = now;
  t.unscaled_delta_time = dt;
  t.delta_time = dt * t.time_scale;
  t.time += t.delta_time;
  t.unscaled_time += dt;
  ++t.frame_count;

  World::guarded([&] { backend_->poll(*this); });
  // Answers from other threads and from disk reach the game here, on the main thread.
  SubsystemHooks::poll();
  auto hooks = poll_hooks_;  // a hook may add another
  for (auto& hook : hooks) World::guarded(hook);
  // A paused app is away, as a phone's is suspended: the clocks go on, the world waits for the resume (which a
  // poll, an input or a script may bring).
  if (paused_) return;

  world.start_pass();
  run_fixed_steps(dt);

  world.start_pass();
  if (pointer_hook_) World::guarded(pointer_hook_);
  world.update_pass();
  World::guarded([&] { routines.resume_frame(); });
  SubsystemHooks::update();  // tweens

  world.start_pass();
  world.late_update_pass();
  SubsystemHooks::late_update();  // late tweens

  world.process_destroy_queue();
  if (render_hook_) World::guarded(render_hook_);
  World::guarded([&] { backend_->present(); });
  World::guarded([&] { routines.resume_end_of_frame(); });
  SceneManager::process_pending();
}

void Application::run_fixed_steps(float unscaled_dt) {
  TimeState& t = Time::state();
  if (t.fixed_delta_time <= 0) return;
  // A long frame adds at most maximum_delta_time of catch-up.
  accumulator_ += std::min(unscaled_dt, t.maximum_delta_time) * t.time_scale;
  const double step = t.fixed_delta_time;
  World& world = World::instance();
  while (accumulator_ + 1e-6 >= step) {
    accumulator_ -= step;
    t.fixed_time += step;
    t.in_fixed_step = true;
    world.start_pass();
    world.fixed_update_pass();
    World::guarded([] { RoutineScheduler::instance().resume_fixed(); });
    t.in_fixed_step = false;
  }
  if (accumulator_ < 0) accumulator_ = 0;
}

int Application::run() {
  if (!booted_) boot();
  while (!quit_ && !backend_->quit_requested()) {
    frame();
    if (quit_ || backend_->quit_requested()) break;
    backend_->wait_for_next_frame();
  }
  // A run that ends (a closed window, the game's quit) leaves as a player does: focus lost, then paused.
  set_focus(false);
  set_paused(true);
  shutdown();
  return 0;
}

void Application::shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  World::instance().broadcast_quit();
  World::instance().reset();
  RoutineScheduler::instance().clear();
}

void Application::set_focus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  World::instance().broadcast_focus(focused);
}

void Application::set_paused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  World::instance().broadcast_pause(paused);
}

}  // namespace engine
