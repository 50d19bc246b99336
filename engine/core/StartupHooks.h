#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Static start-up hooks: run once per app start, after the first scene's
// objects are woken and before the first start pass.
class StartupHooks {
 public:
  using Hook = std::function<void()>;

  // Returns an id for remove(); a static Registration does this at load time.
  static std::size_t register_hook(Hook hook);
  static void remove(std::size_t id);

  // Runs every hook once; later calls do nothing until reset_ran().
  static void run_once();
  static bool ran();
  static void reset_ran();

  struct Registration {
    explicit Registration(Hook hook) { register_hook(std::move(hook)); }
  };
};

}  // namespace engine
