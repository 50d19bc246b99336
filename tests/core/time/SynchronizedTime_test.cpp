/*
 * Tests the game clock that starts from the last save, asks a time server for the real time and
 * ticks on meanwhile. The fixture points the ApiHost setting at a loopback server on another
 * thread; tests queue answers, start the player data and step frames until the answers are in.
 * Game time moves through the frame steps, while the waits are bounded by real time.
 */
#include "core/time/SynchronizedTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/LoopbackHttpServer.h"
#include "core/time/TimeController.h"
#include "engine/services/Config.h"

namespace {

// value_or(0) folds a refusal into 0. Surrounding white space and a plus sign pass; 2147483647 is
// the largest signed 32-bit value, so 2147483648 is refused rather than wrapped to a negative
// time.
TEST(SynchronizedTimeParse, AcceptsOnlyPositive32BitDecimalIntegers) {
  struct Case {
    const char* body;
    double expected;  // 0: refused
  } cases[] = {
      {"1700000000", 1700000000},
      {" 1700000000\r\n", 1700000000},
      {"+5", 5},
      {"2147483647", 2147483647},
      {"0", 0},
      {"-5", 0},
      {"1.5", 0},
      {"", 0},
      {"  ", 0},
      {"12abc", 0},
      {"2147483648", 0},
      {"0x10", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SynchronizedTime::ParseTimestamp(c.body).value_or(0), c.expected) << c.body;
}

class SynchronizedTimeTest : public gametest::GameTest {
 protected:
  // The host has to be set and the listener added before PlayerData::Init(), since the clock
  // begins to tick and ask once the player data is ready. Until an answer is accepted, the clock
  // counts on from lastSave.
  void Start(double lastSave) {
    engine::Config::instance().load_text(R"({"ApiHost": ")" + server.Url() + R"(/"})");
    PlayerData::LoadSaves();
    PlayerData::SetSyncTimeOfLastSave(lastSave);
    SynchronizedTime::OnSynchronized.add([this] { ++synchronized; });
    PlayerData::Init();
    ASSERT_TRUE(PlayerData::IsInited());
    clock = TimeController::Service()->SyncTime();
  }
  // Short frames until the answer is in (the server runs on another thread).
  void WaitForRequests(int count) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.Requests() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(0.001f);
    }
    ASSERT_GE(server.Requests(), count);
    // The server counts a request once it has responded, but the game takes the answer in during
    // its own frames, so a few more are run. They add 0.02 s of game time, far below the
    // one-second retry.
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.step(0.001f);
    }
  }

  timetest::LoopbackHttpServer server;
  SynchronizedTime* clock = nullptr;
  int synchronized = 0;
};

TEST_F(SynchronizedTimeTest, RefusedAnswersAreRetriedEverySecondUntilOneIsAccepted) {
  server.Answer({"0", "-5", "1.5", " 1700000000 \n"});
  Start(500);
  EXPECT_EQ(clock->CurrentTime(), 500);
  EXPECT_FALSE(SynchronizedTime::IsTimeSynced);
  // Each round runs 0.8 s, in which no request may appear, then 0.3 s more: 1.1 s passes the
  // one-second retry, and the next WaitForRequests() picks up the new answer.
  for (int answer = 1; answer <= 3; ++answer) {
    WaitForRequests(answer);
    EXPECT_EQ(server.LastPath(), "/timestamp.php");
    EXPECT_FALSE(SynchronizedTime::IsTimeSynced);
    EXPECT_EQ(synchronized, 0);
    // No new request before a second has passed.
    app.run_seconds(0.8, 0.1f);
    EXPECT_EQ(server.Requests(), answer);
    app.run_seconds(0.3, 0.1f);
  }
  WaitForRequests(4);
  EXPECT_TRUE(SynchronizedTime::IsTimeSynced);
  EXPECT_EQ(synchronized, 1);
  EXPECT_EQ(clock->CurrentTime(), 1700000000);
  // The extra 0.05 s keeps the second tick clear of rounding in the summed 0.1 s frames.
  app.run_seconds(2.05, 0.1f);
  EXPECT_EQ(clock->CurrentTime(), 1700000002);  // one tick per real second
  EXPECT_EQ(server.Requests(), 4);              // the round is over
}

TEST_F(SynchronizedTimeTest, FailedRequestsCountAsNoAnswerAndTheClockTicksMeanwhile) {
  // The body would be a valid time; status 500 alone makes it count as no answer.
  server.Answer({"1700000000"}, 500);
  Start(-1);  // a new player
  WaitForRequests(1);
  app.run_seconds(1.05, 0.1f);
  WaitForRequests(2);
  EXPECT_FALSE(SynchronizedTime::IsTimeSynced);
  EXPECT_EQ(clock->CurrentTime(), 0);  // -1, then a tick
  EXPECT_EQ(synchronized, 0);
}

// A desktop window without focus is still played: its clock runs and nothing asks the server again.
TEST_F(SynchronizedTimeTest, FocusChangesLeaveTheClockRunning) {
  server.Answer({"1700000000"});
  Start(10);
  WaitForRequests(1);
  ASSERT_EQ(synchronized, 1);
  int continued = 0;
  SynchronizedTime::GameContinueEvent.add([&] { ++continued; });

  app.set_focus(false);
  app.run_seconds(5, 0.1f);
  EXPECT_EQ(clock->CurrentTime(), 1700000005);
  app.set_focus(true);
  app.run_seconds(0.5, 0.1f);
  EXPECT_TRUE(SynchronizedTime::IsTimeSynced);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(continued, 0) << "nothing was away";
}

// Paused, the clock stops; the resume adds the whole seconds away, pays them at once and asks again, and the
// answer raises each event once more.
TEST_F(SynchronizedTimeTest, AResumeAddsTheTimeAwayPaysItOnceAndAsksAgain) {
  server.Answer({"1700000000"});
  Start(10);
  WaitForRequests(1);
  int continued = 0;
  double continuedAt = 0;
  SynchronizedTime::GameContinueEvent.add([&] {
    ++continued;
    continuedAt = clock->CurrentTime();
  });
  const double start = clock->CurrentTime();

  app.go_background();
  app.run_seconds(60.5, 0.1f);
  EXPECT_EQ(clock->CurrentTime(), start) << "nothing runs while paused";
  // Queued before the return, because the resume sends a request. 1700000062 differs from start +
  // 60, so the last check shows that the server's answer replaced the locally measured time.
  server.Answer({"1700000062"});
  app.return_foreground();
  // No frame has run since the return: the event is raised inside the resume itself, ahead of the
  // new answer.
  EXPECT_EQ(continued, 1);
  EXPECT_GE(continuedAt, start + 60) << "measured on the clock that went on over the pause";
  EXPECT_FALSE(SynchronizedTime::IsTimeSynced);
  WaitForRequests(2);
  EXPECT_EQ(synchronized, 2);
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(clock->CurrentTime(), 1700000062);
}

// The time server gone: the clock goes on from the local one, over play and over a pause alike.
TEST_F(SynchronizedTimeTest, WithoutAnAnswerTheLocalClockGoesOnThroughAPause) {
  server.Answer({"1700000000"});
  Start(10);
  WaitForRequests(1);
  // Set after the first answer was accepted, so start is 1700000000 and later requests fail. The
  // 30 s away and ten ticks then give 1700000040 from the local clock alone.
  server.Answer({"busy"}, 503);
  const double start = clock->CurrentTime();
  app.go_background();
  app.run_seconds(30, 0.1f);
  app.return_foreground();
  EXPECT_EQ(clock->CurrentTime(), start + 30);
  app.run_seconds(10.05, 0.1f);
  EXPECT_FALSE(SynchronizedTime::IsTimeSynced);
  EXPECT_EQ(clock->CurrentTime(), start + 40);
}

// The address is a setting: a failed request is logged by the setting's name, never by its host or path.
TEST_F(SynchronizedTimeTest, AFailedRequestIsLoggedByTheSettingsNameOnly) {
  engine::Config::instance().load_text(R"({"ApiHost": "http://127.0.0.1:1/k3y/"})");  // nothing listens there
  PlayerData::LoadSaves();
  PlayerData::Init();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (log.with("WEB: GET").empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    app.step(0.001f);
  }
  auto failed = log.with("WEB: GET");
  ASSERT_FALSE(failed.empty());
  EXPECT_THAT(failed.front(), ::testing::HasSubstr("timestamp.php at the \"ApiHost\" setting"));
  for (const auto& line : log.lines()) {
    EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("127.0.0.1")));
    EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("k3y")));
  }
}

TEST_F(SynchronizedTimeTest, TheDefaultHostIsTheBuiltInServerAnsweringTheDeviceClock) {
  // With no settings loaded, TimestampUrl() falls back to the built-in address, and three frames
  // are enough for its answer. The time read ahead of them is the lower bound; the 2 s above it
  // allow for the second turning over.
  engine::Config::instance().clear();
  EXPECT_THAT(SynchronizedTime::TimestampUrl(), ::testing::StartsWith("glimmora-server://"));
  PlayerData::LoadSaves();
  PlayerData::Init();
  auto* sync = TimeController::Service()->SyncTime();
  double before = static_cast<double>(std::time(nullptr));
  app.run_frames(3);
  EXPECT_TRUE(SynchronizedTime::IsTimeSynced);
  EXPECT_GE(sync->CurrentTime(), before);
  EXPECT_LE(sync->CurrentTime(), before + 2);
}

}  // namespace
