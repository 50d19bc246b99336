#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;
using inputtest::InputTest;

namespace {

class PolledInput : public InputTest {
 protected:
  static void key_event(InputEventType type, KeyCode key, bool repeat = false) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.repeat = repeat;
    EventSystem::instance().queue(e);
  }
};

// Reads the back key where game code does: in update.
class BackKeyWatcher : public Component {
 public:
  void update() override {
    down.push_back(Input::key_down(KeyCode::Escape));
    held.push_back(Input::key(KeyCode::Escape));
    up.push_back(Input::key_up(KeyCode::Escape));
  }
  std::vector<bool> down, held, up;
};

TEST_F(PolledInput, KeyDownLastsOneFrameKeyHeldUntilReleased) {
  auto* w = GameObject::create("w")->add_component<BackKeyWatcher>();
  app.step();
  key_event(InputEventType::KeyDown, KeyCode::Escape);
  app.step();
  key_event(InputEventType::KeyDown, KeyCode::Escape, true);  // auto-repeat is no new press
  app.step();
  key_event(InputEventType::KeyUp, KeyCode::Escape);
  app.step();
  app.step();
  EXPECT_EQ(w->down, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(w->held, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(w->up, (std::vector<bool>{false, false, false, true, false}));
}

// Reads the back key where the game's back handler does: once per fixed step.
class FixedStepKeyWatcher : public Component {
 public:
  void fixed_update() override {
    ++steps;
    if (Input::key_down(KeyCode::Escape)) ++downs;
    if (Input::key_up(KeyCode::Escape)) ++ups;
    if (Input::mouse_button_down(0)) ++clicks;
  }
  int steps = 0, downs = 0, ups = 0, clicks = 0;
};

// A frame's events are read after its fixed steps, so fixed-step code sees them in a
// later frame; at 60 frames a second over 50 fixed steps, one frame in six has none.
struct FixedStepCase {
  const char* what;
  std::vector<float> frames;  // lengths after the frame that reads the press
  int steps;                  // fixed steps in those frames
};

class FixedStepInput : public PolledInput, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepInput, AFixedStepSeesEachPressOnceWhateverFramesFollowIt) {
  auto* w = GameObject::create("w")->add_component<FixedStepKeyWatcher>();
  app.step(0.021f);  // wakes the watcher; one step, 0.001 s left over
  key_event(InputEventType::KeyDown, KeyCode::Escape);
  key_event(InputEventType::KeyUp, KeyCode::Escape);
  InputEvent click;
  click.type = InputEventType::PointerDown;
  click.position = {5, 5};
  EventSystem::instance().queue(click);
  click.type = InputEventType::PointerUp;
  EventSystem::instance().queue(click);
  app.step(0.001f);  // no fixed step: the events are read at the end of this frame
  int before = w->steps;
  for (float dt : GetParam().frames) app.step(dt);
  ASSERT_EQ(w->steps - before, GetParam().steps);
  EXPECT_EQ(w->downs, 1);
  EXPECT_EQ(w->ups, 1);
  EXPECT_EQ(w->clicks, 1);
  app.run_frames(10);
  EXPECT_EQ(w->downs, 1) << "once only";
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepInput,
                         ::testing::Values(FixedStepCase{"the next frame has a step", {0.021f}, 1},
                                           FixedStepCase{"the next has none, the one after has", {0.005f, 0.021f}, 1},
                                           FixedStepCase{"the next frame has two steps", {0.041f}, 2},
                                           FixedStepCase{"a long frame of many steps", {0.3f}, 15}));

TEST_F(PolledInput, AFixedStepDoesNotSeeAPressLongAfterItWhenTimeStood) {
  auto* w = GameObject::create("w")->add_component<FixedStepKeyWatcher>();
  app.step(0.021f);
  Time::set_time_scale(0);
  key_event(InputEventType::KeyDown, KeyCode::Escape);
  app.step(0.001f);
  app.run_frames(30);  // half a second with no fixed step
  Time::set_time_scale(1);
  app.run_frames(5);
  EXPECT_GT(w->steps, 1);
  EXPECT_EQ(w->downs, 0) << "a stale press is dropped, not answered late";
}

TEST_F(PolledInput, PressAndReleaseInOneFrameStillCountsAsDown) {
  key_event(InputEventType::KeyDown, static_cast<KeyCode>('a'));
  key_event(InputEventType::KeyUp, static_cast<KeyCode>('a'));
  app.step();
  EXPECT_TRUE(Input::key_down(static_cast<KeyCode>('a')));
  EXPECT_TRUE(Input::key_up(static_cast<KeyCode>('a')));
  EXPECT_FALSE(Input::key(static_cast<KeyCode>('a')));
  EXPECT_TRUE(Input::any_key_down());
  app.step();
  EXPECT_FALSE(Input::any_key_down());
}

TEST_F(PolledInput, TwoTouchesForAPinch) {
  send(InputEventType::PointerDown, {100, 100}, 0);
  send(InputEventType::PointerDown, {200, 200}, 1);
  app.step();
  ASSERT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::touch(1).finger_id, 1);
  EXPECT_TRUE(Input::any_pointer_held());

  app.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);

  // Both spread apart; two moves in one frame add up.
  send(InputEventType::PointerMove, {95, 95}, 0);
  send(InputEventType::PointerMove, {90, 90}, 0);
  send(InputEventType::PointerMove, {210, 210}, 1);
  app.step();
  Touch t0 = Input::touch(0), t1 = Input::touch(1);
  EXPECT_EQ(t0.phase, TouchPhase::Moved);
  EXPECT_EQ(t0.delta_position, (Vector2{-10, -10}));
  EXPECT_EQ(t1.delta_position, (Vector2{10, 10}));
  float before = ((t0.position - t0.delta_position) - (t1.position - t1.delta_position)).magnitude();
  float now = (t0.position - t1.position).magnitude();
  EXPECT_GT(now, before);

  send(InputEventType::PointerUp, {90, 90}, 0);
  app.step();
  ASSERT_EQ(Input::touch_count(), 2);  // ended touches stay for their frame
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touch(1).delta_position, (Vector2{}));
  app.step();
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch(0).finger_id, 1);
  EXPECT_TRUE(Input::any_pointer_held());

  send(InputEventType::PointerUp, {210, 210}, 1);
  app.step();
  EXPECT_FALSE(Input::any_pointer_held());
  EXPECT_EQ(Input::touch(5).finger_id, 0);  // out of range: a blank touch
}

TEST_F(PolledInput, MouseButtonAndPosition) {
  send(InputEventType::PointerMove, {10, 20});
  app.step();
  EXPECT_EQ(Input::mouse_position(), (Vector2{10, 20}));
  EXPECT_FALSE(Input::any_pointer_held());
  EXPECT_EQ(Input::touch_count(), 0);  // the mouse is no touch

  send(InputEventType::PointerDown, {12, 20});
  app.step();
  EXPECT_TRUE(Input::mouse_button_down(0));
  EXPECT_TRUE(Input::any_pointer_held());
  app.step();
  EXPECT_FALSE(Input::mouse_button_down(0));
  EXPECT_TRUE(Input::mouse_button(0));
  send(InputEventType::PointerUp, {12, 20});
  app.step();
  EXPECT_TRUE(Input::mouse_button_up(0));
  EXPECT_FALSE(Input::any_pointer_held());
  EXPECT_FALSE(Input::mouse_button(7));
}

}  // namespace
