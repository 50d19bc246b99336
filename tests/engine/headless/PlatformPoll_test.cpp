/*
 * Checks two ways in which the platform side reaches the loop: messages posted from another
 * thread, which wait in a queue until the next frame, and a quit request.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/CoreTestSupport.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Platform.h"

using namespace engine;

namespace {

class Listener : public Component {
 public:
  std::vector<std::string> got;
  void on_message(const std::string& method, const std::string& text) override { got.push_back(method + ":" + text); }
};

using PlatformPollTest = coretest::EngineTest;

TEST_F(PlatformPollTest, MessagesFromAnotherThreadReachTheNamedObjectInTheNextFrame) {
  auto* listener = GameObject::create("AdsListener")->add_component<Listener>();
  // The thread is joined before anything is checked, so both messages are in the queue before the
  // frame runs.
  std::thread([] {
    MainThreadQueue::instance().post_message("AdsListener", "OnRewarded", "video");
    // No object has this name; the message must neither reach the listener nor stop the other one.
    MainThreadQueue::instance().post_message("Nobody", "OnRewarded", "lost");
  }).join();
  EXPECT_TRUE(listener->got.empty()) << "nothing arrives behind the game's back";
  app.step();
  EXPECT_EQ(listener->got, std::vector<std::string>{"OnRewarded:video"});
}

TEST_F(PlatformPollTest, PlatformQuitEndsTheLoop) {
  app.step();
  Platform::quit();
  EXPECT_TRUE(app.quitting());
}

}  // namespace
