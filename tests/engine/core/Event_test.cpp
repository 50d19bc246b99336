#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;

TEST(Event, RaisesInSubscriptionOrderAndRemovesByToken) {
  Event<int> event;
  std::vector<std::string> calls;
  event.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto b = event.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.add([&](int v) { calls.push_back("c" + std::to_string(v)); });
  event(1);
  EXPECT_TRUE(event.remove(b));
  EXPECT_FALSE(event.remove(b));
  event(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, RaiseRunsOverTheListAsItWasWhenItBegan) {
  Event<> event;
  std::vector<std::string> calls;
  engine::EventToken second = 0;
  event.add([&] {
    calls.push_back("first");
    event.remove(second);                              // still runs in this raise
    event.add([&] { calls.push_back("added"); });      // waits for the next raise
  });
  second = event.add([&] { calls.push_back("second"); });
  event();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, NestedRaisesAndClearingInsideAHandler) {
  Event<int> event;
  std::vector<int> seen;
  event.add([&](int depth) {
    seen.push_back(depth);
    if (depth < 3) event(depth + 1);
  });
  event.add([&](int depth) {
    seen.push_back(100 + depth);
    if (depth == 1) event.clear();  // one-shot: the raiser clears after firing
  });
  event(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 103, 102, 101}));
  EXPECT_TRUE(event.empty());
}

TEST(Event, OwnerKeysAllowDuplicatesAndRemoveTheLast) {
  Event<> event;
  int owner = 0;
  std::vector<int> calls;
  event.add(&owner, [&] { calls.push_back(1); });
  event.add([&] { calls.push_back(2); });
  event.add(&owner, [&] { calls.push_back(3); });
  EXPECT_TRUE(event.remove_owner(&owner));
  event();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  event.remove_all_of(&owner);
  calls.clear();
  event();
  EXPECT_EQ(calls, (std::vector<int>{2}));
}
