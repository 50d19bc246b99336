#include "engine/core/SubsystemHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/headless/HeadlessApp.h"

using namespace engine;

namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

// The hooks are joined for the life of the process, as the engine's subsystems join: one set for the whole file.
void join_test_subsystems() {
  static const bool joined = [] {
    SubsystemHooks::join({.name = "late poller",
                          .poll_order = 35,
                          .poll = [] { calls().push_back("poll 35"); },
                          .update = [] { calls().push_back("update"); },
                          .late_update = [] { calls().push_back("late"); },
                          .attach = [](Application&) { calls().push_back("attach"); },
                          .detach = [] { calls().push_back("detach"); },
                          .reset = [] { calls().push_back("reset"); }});
    SubsystemHooks::join({.name = "early poller", .poll_order = 5, .poll = [] { calls().push_back("poll 5"); }});
    return true;
  }();
  (void)joined;
}

TEST(SubsystemHooks, StepsRunInTheirPlaceInTheFrameAndPollsByOrder) {
  join_test_subsystems();
  calls().clear();
  {
    HeadlessApp app;
    EXPECT_EQ(calls(), (std::vector<std::string>{"attach"}));
    calls().clear();
    app.app().add_poll_hook([] { calls().push_back("app poll"); });
    app.step();
    // The engine's own polls come before the loop's; a lower order first, whatever the joining order.
    EXPECT_EQ(calls(), (std::vector<std::string>{"poll 5", "poll 35", "app poll", "update", "late"}));
    calls().clear();
  }
  // Leaving the loop tears the engine down (the headless app, then the loop itself), then detaches.
  EXPECT_EQ(calls(), (std::vector<std::string>{"reset", "reset", "detach"}));
}

TEST(SubsystemHooks, ASubsystemMadeWhileALoopRunsAttachesAtOnce) {
  HeadlessApp app;
  calls().clear();
  join_test_subsystems();  // first made here in this run, or already joined: either way attached now
  SubsystemHooks::join({.name = "late comer", .attach = [](Application&) { calls().push_back("late comer"); }});
  EXPECT_EQ(calls().back(), "late comer");
}

}  // namespace
