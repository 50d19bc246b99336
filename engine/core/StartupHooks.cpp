/*
 * Holds start-up hooks in registration order and runs them once, until reset_ran() allows another
 * run.
 */
#include "engine/core/StartupHooks.h"

#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace {
struct HookState {
  std::vector<std::pair<std::size_t, StartupHooks::Hook>> hooks;
  std::size_t next_id = 1;
  bool ran = false;
};
HookState& state() {
  static HookState s;
  return s;
}
}  // namespace

std::size_t StartupHooks::register_hook(Hook hook) {
  auto id = state().next_id++;
  state().hooks.emplace_back(id, std::move(hook));
  return id;
}

void StartupHooks::remove(std::size_t id) {
  std::erase_if(state().hooks, [id](const auto& h) { return h.first == id; });
}

void StartupHooks::run_once() {
  if (state().ran) return;
  // Set before the hooks run, so a hook that calls run_once() returns at once instead of
  // recursing.
  state().ran = true;
  // Iterates a copy: hooks may register or remove others without upsetting the loop.
  auto hooks = state().hooks;
  for (auto& [id, hook] : hooks) World::guarded(hook);
}

bool StartupHooks::ran() { return state().ran; }
void StartupHooks::reset_ran() { state().ran = false; }

}  // namespace engine
