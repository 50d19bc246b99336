/*
 * Checks that reset_all runs the joined functions in reverse order of joining, and does so again
 * on a second call. The two joiners register before main and write to one list, which the test
 * clears before each run.
 */
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
std::vector<std::string>& resets() {
  static std::vector<std::string> r;
  return r;
}

// Joined at start-up, as the facades join, next to their state.
const bool first = engine::ProcessState::join("ProcessStateTest.first", [] { resets().push_back("first"); });
const bool second = engine::ProcessState::join("ProcessStateTest.second", [] { resets().push_back("second"); });

TEST(ProcessState, EveryJoinerIsResetTheLatestFirstEachTime) {
  EXPECT_TRUE(first && second);
  const auto names = engine::ProcessState::members();
  auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_LT(at("ProcessStateTest.first"), at("ProcessStateTest.second"));

  for (int run = 0; run < 2; ++run) {
    resets().clear();
    engine::ProcessState::reset_all();
    EXPECT_EQ(resets(), (std::vector<std::string>{"second", "first"}));
  }
}

}  // namespace
