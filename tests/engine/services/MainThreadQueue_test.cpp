/*
 * Checks a queue that takes tasks and messages from many threads and runs them on the thread that
 * calls drain. Messages share the order of the plain tasks and are handed to a dispatcher when
 * their turn comes. drain returns how many entries it took, and the tests use that count to show
 * that nothing is lost, run twice or run too early.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"

using namespace engine;

TEST(MainThreadQueue, TasksFromManyThreadsAllRunOnTheDrainingThreadInPerThreadOrder) {
  MainThreadQueue q;
  constexpr int threads = 8, per_thread = 500;
  std::map<int, std::vector<int>> seen;  // touched only by the drain
  const auto main_id = std::this_thread::get_id();
  std::atomic<bool> wrong_thread{false};
  std::atomic<int> finished{0};

  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    // t is captured by value because the loop changes it while the workers run; the task below
    // copies t and i for the same reason.
    workers.emplace_back([&, t] {
      for (int i = 0; i < per_thread; ++i) {
        q.post([&, t, i] {
          if (std::this_thread::get_id() != main_id) wrong_thread = true;
          seen[t].push_back(i);
        });
      }
      ++finished;
    });
  }
  // Drain while the workers are still posting.
  std::size_t ran = 0;
  while (finished < threads) ran += q.drain();
  for (auto& w : workers) w.join();
  // A worker may post its last tasks after a drain has begun and raise finished before the loop
  // looks again, so the loop can end with tasks still queued. With all workers joined, this drain
  // takes the rest and the total reaches 8 * 500 = 4000.
  ran += q.drain();

  EXPECT_EQ(ran, static_cast<std::size_t>(threads * per_thread));
  EXPECT_FALSE(wrong_thread);
  for (int t = 0; t < threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(per_thread));
    for (int i = 0; i < per_thread; ++i) ASSERT_EQ(seen[t][static_cast<std::size_t>(i)], i);
  }
}

TEST(MainThreadQueue, TaskPostedDuringADrainWaitsForTheNext) {
  MainThreadQueue q;
  std::vector<std::string> order;
  // The first drain covers the two tasks queued when it starts. The one posted from inside stays
  // pending, so a task that reposts itself cannot keep a drain from ending.
  q.post([&] {
    order.push_back("a");
    q.post([&] { order.push_back("c"); });
  });
  q.post([&] { order.push_back("b"); });
  EXPECT_EQ(q.drain(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(q.pending(), 1u);
  EXPECT_EQ(q.drain(), 1u);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(q.drain(), 0u);
}

TEST(MainThreadQueue, ThrowingTaskIsLoggedAndTheRestStillRun) {
  Log::set_echo(false);
  int exceptions = 0;
  auto token = Log::add_listener([&](LogLevel level, const std::string&, const std::string&) {
    if (level == LogLevel::Exception) ++exceptions;
  });
  MainThreadQueue q;
  int ran = 0;
  q.post([&] { ++ran; });
  q.post([] { throw std::runtime_error("boom"); });
  // Not derived from std::exception, so a handler for that type alone would let it escape from
  // drain.
  q.post([] { throw 42; });
  q.post([&] { ++ran; });
  EXPECT_NO_THROW(q.drain());
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(exceptions, 2);
  Log::remove_listener(token);
  Log::set_echo(true);
}

TEST(MainThreadQueue, MessagesGoThroughTheDispatcherInOrderWithOtherTasks) {
  MainThreadQueue q;
  std::vector<std::tuple<std::string, std::string, std::string>> delivered;
  q.post_message("AdsListener", "OnRewarded", "early");  // dispatcher set before the drain still counts
  q.set_message_dispatcher([&](const std::string& object, const std::string& method, const std::string& text) {
    delivered.emplace_back(object, method, text);
  });
  q.post([&] { delivered.emplace_back("task", "", ""); });
  // Joined at once, so this message is surely the third entry; without the join its place would be
  // open.
  std::thread([&] { q.post_message("Native", "OnText", "from a thread"); }).join();
  EXPECT_TRUE(delivered.empty());  // nothing before the drain
  q.drain();
  ASSERT_EQ(delivered.size(), 3u);
  EXPECT_EQ(delivered[0], std::make_tuple("AdsListener", "OnRewarded", "early"));
  EXPECT_EQ(std::get<0>(delivered[1]), "task");
  EXPECT_EQ(delivered[2], std::make_tuple("Native", "OnText", "from a thread"));
}

TEST(MainThreadQueue, MessageWithoutDispatcherIsDroppedNotFatal) {
  Log::set_echo(false);
  MainThreadQueue q;
  q.post_message("Nobody", "Listens", "x");
  // The dropped message still counts as an entry that was taken off the queue.
  EXPECT_EQ(q.drain(), 1u);
  Log::set_echo(true);
}
