#include "engine/core/SubsystemHooks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using StepList = std::vector<SubsystemHooks::Steps>;

// Replaced whole on each join, so a step that makes another subsystem (which joins meanwhile) never disturbs the
// list being run, and a frame copies no steps.
std::shared_ptr<const StepList>& joined() {
  static std::shared_ptr<const StepList> steps = std::make_shared<const StepList>();
  return steps;
}

template <class Member>
void run_each(Member member) {
  const auto steps = joined();
  for (const auto& s : *steps)
    if (s.*member) World::guarded(s.*member);
}

}  // namespace

bool SubsystemHooks::join(Steps steps) {
  auto all = std::make_shared<StepList>(*joined());
  const auto attach = steps.attach;
  // Stable: equal orders keep their joining order.
  auto at = std::upper_bound(all->begin(), all->end(), steps.poll_order,
                             [](int order, const Steps& s) { return order < s.poll_order; });
  all->insert(at, std::move(steps));
  joined() = std::move(all);
  if (attach && Application::current()) attach(*Application::current());
  return true;
}

void SubsystemHooks::poll() { run_each(&Steps::poll); }
void SubsystemHooks::update() { run_each(&Steps::update); }
void SubsystemHooks::late_update() { run_each(&Steps::late_update); }
void SubsystemHooks::detach() { run_each(&Steps::detach); }

void SubsystemHooks::reset() {
  const auto steps = joined();
  for (const auto& s : *steps)
    if (s.reset) s.reset();
}

void SubsystemHooks::attach(Application& app) {
  const auto steps = joined();
  for (const auto& s : *steps)
    if (s.attach) s.attach(app);
}

}  // namespace engine
