/*
 * Runs a headless app for set numbers of frames and checks what the loop makes of them: fixed
 * steps, clocks, phase order, focus and pause, quitting and teardown. Components write to a shared
 * trace as their callbacks run, so the order of phases becomes a list to compare. Time, World and
 * RoutineScheduler are reached through process-wide state, so an app has to leave them reset for
 * the next one, which the last test checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTestSupport.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using coretest::EngineTest;
using coretest::note;
using coretest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using FrameLoopTest = EngineTest;

class FixedCounter : public Component {
 public:
  int steps = 0;
  std::vector<double> times;
  void fixed_update() override {
    ++steps;
    times.push_back(Time::time());
    // Within a fixed step delta_time() reads the fixed step length, whatever the length of the
    // frame.
    EXPECT_FLOAT_EQ(Time::delta_time(), 0.02f);
  }
};

TEST_F(FrameLoopTest, FixedStepsComeFromAnAccumulatorWithACatchUpClamp) {
  auto* c = GameObject::create("c")->add_component<FixedCounter>();
  struct Case {
    float dt;
    int frames;
    int steps;
  };
  // 1/60 s frames give 5 steps every 6 frames; 0.05 s frames 5 every 2;
  // a 2 s stall adds only 1/3 s (16 steps, the remainder carries).
  for (const Case& k : {Case{1.f / 60.f, 6, 5}, Case{1.f / 60.f, 60, 50}, Case{0.05f, 2, 5}, Case{0.01f, 1, 0},
                        Case{0.01f, 1, 1}, Case{2.f, 1, 16}, Case{0.f, 3, 0}}) {
    // The cases share one app, so time left in the accumulator carries from one to the next. The
    // first 0.01 s frame gives no step; the second brings the sum to 0.02 s and gives one.
    int before = c->steps;
    app.run_frames(k.frames, k.dt);
    EXPECT_EQ(c->steps - before, k.steps) << k.frames << " frames of " << k.dt;
  }
  // The cases add up to 77 steps, which is 1.54 s of fixed time.
  EXPECT_NEAR(Time::fixed_time(), c->steps * 0.02, 1e-5);
  // time() reads the fixed clock during a fixed step, so the last recorded value equals it
  // exactly.
  EXPECT_EQ(c->times.back(), Time::fixed_time());
}

TEST_F(FrameLoopTest, ClocksSplitScaledAndRealTime) {
  Time::set_time_scale(0.5f);
  app.run_frames(60, 1.f / 60.f);
  EXPECT_EQ(Time::frame_count(), 60);
  EXPECT_NEAR(Time::unscaled_time(), 1.0, 1e-4);
  EXPECT_NEAR(Time::time(), 0.5, 1e-4);
  EXPECT_FLOAT_EQ(Time::delta_time(), 0.5f / 60.f);
  EXPECT_FLOAT_EQ(Time::unscaled_delta_time(), 1.f / 60.f);
  // The tolerance is one step wide, since rounding may leave the last step for the next frame.
  EXPECT_NEAR(Time::fixed_time(), 0.5, 0.02 + 1e-6);  // 25 steps of game time
}

// Notes every phase of one frame.
class PhaseProbe : public Component {
 public:
  void start() override { note("start"); }
  void fixed_update() override { note("fixed"); }
  void update() override {
    note("update");
    // Limited to frame 1 so that one routine and one doomed component are made. The destroy call
    // is given the Recorder, and takes effect only at the end of the frame.
    if (Time::frame_count() == 1) {
      start_routine(frame_waits());
      Object::destroy(GameObject::create("doomed")->add_component<Recorder>("doomed"));
    }
  }
  void late_update() override { note("late"); }
  // Each wait resumes in another phase. Started in the update of frame 1, the routine goes on
  // after the update of frame 2, then after the fixed step of frame 3, and last after the render
  // of that same frame.
  Routine frame_waits() {
    co_await NextFrame{};
    note("routine frame");
    co_await WaitForFixedUpdate{};
    note("routine fixed");
    co_await WaitForEndOfFrame{};
    note("routine end of frame");
  }
};

TEST_F(FrameLoopTest, PhasesRunInOrder) {
  app.app().add_poll_hook([] { note("poll"); });
  app.app().set_pointer_hook([] { note("pointer"); });
  app.app().set_render_hook([] { note("render"); });
  GameObject::create("probe")->add_component<PhaseProbe>();
  // A frame of 0.02 s is as long as one fixed step, so "fixed" appears once in each frame.
  app.step(0.02f);
  app.step(0.02f);
  app.step(0.02f);
  std::vector<std::string> expected = {
      // Made during update: it starts before its first late update; destroyed at the frame's end.
      "poll", "start", "fixed", "pointer", "update", "doomed.start", "late", "doomed.late", "doomed.disable",
      "doomed.destroy", "render",
      "poll", "fixed", "pointer", "update", "routine frame", "late", "render",
      "poll", "fixed", "routine fixed", "pointer", "update", "late", "render", "routine end of frame"};
  auto got = traced();
  std::erase_if(got, [](const std::string& s) { return s == "doomed.awake" || s == "doomed.enable"; });
  EXPECT_EQ(got, expected);
}

TEST_F(FrameLoopTest, BackgroundAndForegroundOrderAndOnlyActiveEnabledHear) {
  GameObject::create("on")->add_component<Recorder>("on");
  GameObject* off = GameObject::create("off");
  off->add_component<Recorder>("off");
  off->set_active(false);
  app.run_frames(2);
  EXPECT_THAT(traced("focus"), IsEmpty());  // nothing made up at start
  coretest::trace().clear();
  // Going away gives focus lost and then paused; coming back undoes them in the reverse order.
  app.go_background();
  app.set_paused(true);  // no change: not delivered twice
  app.return_foreground();
  EXPECT_THAT(traced(), ElementsAre("on.unfocus", "on.paused", "on.resumed", "on.focus"));
}

// Paused, the app is away: its polls and clocks go on (a script or the window brings the resume), nothing else.
TEST_F(FrameLoopTest, APausedAppOnlyPollsUntilItResumes) {
  GameObject::create("on")->add_component<Recorder>("on");
  int polls = 0;
  app.app().add_poll_hook([&] { ++polls; });
  int ticks = 0;
  class Ticker : public Component {
   public:
    explicit Ticker(int& n) : n_(n) {}
    void start() override { start_routine(Tick()); }
    Routine Tick() {
      while (true) {
        // Five seconds pass during the pause, but the next wait begins only when the routine runs
        // again, so one tick follows the resume and not five.
        co_await WaitForSecondsRealtime{1};
        ++n_;
      }
    }
    int& n_;
  };
  GameObject::create("t")->add_component<Ticker>(ticks);
  app.run_frames(2);
  coretest::trace().clear();
  app.set_paused(true);
  const double before = Time::unscaled_time();
  const int pollsBefore = polls;
  app.run_seconds(5);
  EXPECT_THAT(traced(), ElementsAre("on.paused")) << "no update, late update or fixed step";
  EXPECT_EQ(ticks, 0) << "no routine";
  // run_seconds steps at 60 frames a second, so 5 s make 300 polls.
  EXPECT_EQ(polls - pollsBefore, 300);
  EXPECT_NEAR(Time::unscaled_time() - before, 5, 1e-3);
  app.set_paused(false);
  app.step();
  EXPECT_THAT(traced(), ElementsAre("on.paused", "on.resumed", "on.update", "on.late"));
  EXPECT_EQ(ticks, 1) << "a wait that ended meanwhile ends once, at the resume";
}

TEST_F(FrameLoopTest, QuitEndsAfterTheFrameThenEveryComponentHearsQuitAndIsDestroyed) {
  GameObject::create("a")->add_component<Recorder>("a");
  class Quitter : public Component {
    void update() override { Application::current()->quit(); note("asked"); }
  };
  GameObject::create("q")->add_component<Quitter>();
  app.run_frames(5);
  // The quit comes in the first update, so the other four frames are not run, though a.late shows
  // that the first was completed.
  EXPECT_EQ(app.frames_run(), 1);
  app.shutdown();
  EXPECT_THAT(traced(), ElementsAre("a.awake", "a.enable", "a.start", "a.update", "asked", "a.late", "a.quit",
                                    "a.disable", "a.destroy"));
  EXPECT_EQ(World::instance().object_count(), 0u);
}

TEST_F(FrameLoopTest, RunSecondsAndRunUntilCountFrames) {
  app.run_seconds(1.0);
  EXPECT_EQ(app.frames_run(), 60);
  int calls = 0;
  // The condition is tested before each frame: the fourth test succeeds after three frames, taking
  // the count from 60 to 63.
  EXPECT_TRUE(app.run_until([&] { return ++calls == 4; }, 10));
  EXPECT_EQ(app.frames_run(), 63);
  // A condition that stays false uses up the whole limit of five frames and returns false.
  EXPECT_FALSE(app.run_until([] { return false; }, 5));
  EXPECT_EQ(app.frames_run(), 68);
}

}  // namespace

// A second app in the same process starts from nothing.
TEST(HeadlessAppReset, TeardownLeavesNothingBehind) {
  {
    // The inner scope ends this app's life, and its destructor does the teardown checked below.
    HeadlessApp app;
    GameObject::create("left over")->add_component<Recorder>();
    Time::set_time_scale(3);
    app.run_frames(3);
  }
  EXPECT_EQ(World::instance().object_count(), 0u);
  EXPECT_EQ(RoutineScheduler::instance().running_count(), 0u);
  EXPECT_EQ(Time::frame_count(), 0);
  EXPECT_EQ(Time::time_scale(), 1.f);
  EXPECT_EQ(Application::current(), nullptr);
  HeadlessApp again;
  EXPECT_EQ(Application::current(), &again.app());
}
