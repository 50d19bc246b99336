#pragma once

#include <functional>
#include <string>

namespace engine {

class Application;

// How the engine's subsystems above engine/core (web requests, settings, resources, tweens, the main-thread
// queue, input) take part in every frame loop without engine/core knowing them. Each joins once per process,
// when its singleton is first made, with the steps it needs; a subsystem never made has nothing to step.
// Main thread only.
class SubsystemHooks {
 public:
  struct Steps {
    std::string name{};
    // Poll steps run after the backend's poll and before the loop's own poll hooks, by `poll_order` (lower first),
    // then in joining order. A subsystem that reads another's answers in the same frame polls after it: web
    // requests 0, remote settings 10, resources 20, asset bundles 30, the main-thread queue 40.
    int poll_order = 0;
    std::function<void()> poll{};
    std::function<void()> update{};       // after the update pass and the frame routines
    std::function<void()> late_update{};  // after the late-update pass
    // When a loop starts (or at once, if one runs when the subsystem joins) and when it ends.
    std::function<void(Application&)> attach{};
    std::function<void()> detach{};
    std::function<void()> reset{};  // Application::reset_engine
  };

  // Answers true, so a singleton can join from a static local: `static const bool joined = join({...});`.
  static bool join(Steps steps);

  static void poll();
  static void update();
  static void late_update();
  static void attach(Application& app);
  static void detach();
  static void reset();
};

}  // namespace engine
