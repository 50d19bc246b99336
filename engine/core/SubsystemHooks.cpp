#include "engine/core/SubsystemHooks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::vector<SubsystemHooks::Steps>& joined() {
  static std::vector<SubsystemHooks::Steps> steps;
  return steps;
}

// A step may make another subsystem, which joins meanwhile: run over a copy.
template <class Member>
void run_each(Member member) {
  const auto steps = joined();
  for (const auto& s : steps)
    if (s.*member) World::guarded(s.*member);
}

}  // namespace

bool SubsystemHooks::join(Steps steps) {
  auto& all = joined();
  // Stable: equal orders keep their joining order.
  auto at = std::upper_bound(all.begin(), all.end(), steps.poll_order,
                             [](int order, const Steps& s) { return order < s.poll_order; });
  const Steps& added = *all.insert(at, std::move(steps));
  if (added.attach && Application::current()) {
    auto attach = added.attach;
    attach(*Application::current());
  }
  return true;
}

void SubsystemHooks::poll() { run_each(&Steps::poll); }
void SubsystemHooks::update() { run_each(&Steps::update); }
void SubsystemHooks::late_update() { run_each(&Steps::late_update); }
void SubsystemHooks::detach() { run_each(&Steps::detach); }

void SubsystemHooks::reset() {
  const auto steps = joined();
  for (const auto& s : steps)
    if (s.reset) s.reset();
}

void SubsystemHooks::attach(Application& app) {
  const auto steps = joined();
  for (const auto& s : steps)
    if (s.attach) s.attach(app);
}

}  // namespace engine
