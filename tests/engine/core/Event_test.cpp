/*
 * Pins down which handlers an Event runs when they are added, removed or cleared, above all in the
 * middle of a raise. A handler can be ended through the token from add, through an owner pointer,
 * or through a Subscription that ends it when reset. Handlers append to a local list, so one
 * comparison checks both what ran and in what order. The subscription cases sit in a table that a
 * single test walks through.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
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
  // Declared ahead of the first handler, which captures it by reference; the real token is filled
  // in before the first raise.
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
  // This raise adds a further "added" handler, which again has to wait, so the word shows up once.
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
  // Each depth raises the next before its own second handler runs, so the first handler logs 1, 2,
  // 3 going in and the second logs 103, 102, 101 coming out. The clear comes at depth 1, after
  // everything else has run.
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
  // The owner has two handlers and the later one goes, so 3 is dropped and 1 stays. The pointer
  // serves as a key; remove_all_of then takes what is left under it and spares the handler added
  // without an owner.
  EXPECT_TRUE(event.remove_owner(&owner));
  event();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  event.remove_all_of(&owner);
  calls.clear();
  event();
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

namespace {

// One case of a scoped subscription's end: what ran, in order.
struct EndCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> run;
  std::vector<std::string> expected;
};

const std::vector<EndCase>& end_cases() {
  static const std::vector<EndCase> cases = {
      {"reset before a raise",
       [](auto& calls) {
         Event<> event;
         auto s = event.subscribe([&] { calls.push_back("s"); });
         event.add([&] { calls.push_back("plain"); });
         s.reset();
         event();
         calls.push_back(s.active() ? "active" : "ended");
         calls.push_back(std::to_string(event.count()));
       },
       {"plain", "ended", "1"}},
      {"reset during a raise by an earlier handler",
       [](auto& calls) {
         Event<> event;
         engine::Subscription later;
         event.add([&] {
           calls.push_back("first");
           // Unlike remove with a token, a reset also counts within the raise already under way:
           // "later" is still on the list being run, yet it is skipped.
           later.reset();
         });
         later = event.subscribe([&] { calls.push_back("later"); });
         event();
         event();
       },
       {"first", "first"}},
      {"reset by its own handler",
       [](auto& calls) {
         Event<> event;
         engine::Subscription self;
         self = event.subscribe([&] {
           calls.push_back("once");
           // The handler ends itself while it is running, and the raise must still go on to
           // "next".
           self.reset();
         });
         event.add([&] { calls.push_back("next"); });
         event();
         event();
       },
       {"once", "next", "next"}},
      {"event destroyed before the subscription",
       [](auto& calls) {
         engine::Subscription s;
         {
           // The inner scope destroys the event first. The subscription has to notice, report
           // itself ended and leave the dead event alone when reset.
           Event<> event;
           s = event.subscribe([&] { calls.push_back("s"); });
           event();
         }
         calls.push_back(s.active() ? "active" : "ended");
         s.reset();
       },
       {"s", "ended"}},
      {"moved subscription",
       [](auto& calls) {
         Event<> event;
         auto first = event.subscribe([&] { calls.push_back("a"); });
         engine::Subscription moved = std::move(first);
         event();
         calls.push_back(first.active() ? "source active" : "source empty");
         first.reset();  // the source no longer owns the handler
         event();
         // Without the earlier move, resetting the source would have silenced "a"; it ran a second
         // time because the handler now belongs to the moved object. Assigning over that object
         // ends "a", so the last raise logs "b" alone.
         moved = event.subscribe([&] { calls.push_back("b"); });  // replaces: "a" ends
         event();
       },
       {"a", "source empty", "a", "b"}},
      {"ended in a nested raise",
       [](auto& calls) {
         Event<int> event;
         engine::Subscription inner;
         event.add([&](int depth) {
           calls.push_back("outer" + std::to_string(depth));
           if (depth == 1) event(2);
         });
         event.add([&](int depth) {
           // The reset at depth 2 holds for both raises: "inner" is skipped there and again when
           // the raise at depth 1 resumes, so it never logs.
           if (depth == 2) inner.reset();
         });
         inner = event.subscribe([&](int depth) { calls.push_back("inner" + std::to_string(depth)); });
         event(1);
       },
       {"outer1", "outer2"}},
      {"ended in a copy of the event too",
       [](auto& calls) {
         Event<> event;
         auto s = event.subscribe([&] { calls.push_back("s"); });
         // The copy carries the subscribed handler along, but one reset ends it in both events.
         // Neither raise logs anything, and the count of 0 is the single entry.
         const Event<> copy = event;
         s.reset();
         copy();
         event();
         calls.push_back(std::to_string(event.count()));
       },
       {"0"}},
  };
  return cases;
}

}  // namespace

TEST(Event, ScopedSubscriptionEnds) {
  for (const EndCase& c : end_cases()) {
    std::vector<std::string> calls;
    c.run(calls);
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

TEST(Event, AClearedSubscriptionIsNoLongerActive) {
  Event<> event;
  auto s = event.subscribe([] {});
  auto t = event.subscribe([] {});
  EXPECT_TRUE(s.active());
  // Nobody resets s or t here: clearing the event is enough to make both inactive.
  event.clear();
  EXPECT_FALSE(s.active());
  EXPECT_FALSE(t.active());
  s.reset();  // the cleared list is left as it is
  EXPECT_TRUE(event.empty());
}
