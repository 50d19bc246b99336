/*
 * Feeds pointer events to the EventSystem and compares the handler calls, in order, with an
 * expected trace. The helpers only queue events; app.step() dispatches them, picking the object
 * under the pointer and looking up its parent chain for handlers. A press, and the drag that may
 * grow from it, are remembered per pointer until the release. The trace grows over the steps of a
 * test, so later expectations repeat the earlier calls unless it is cleared. down and up take
 * world positions, while send and move_px take screen pixels.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "InputTestSupport.h"
#include "engine/input/Physics2DRaycaster.h"

using namespace engine;
using inputtest::ClickOnly;
using inputtest::InputTest;
using inputtest::Probe;
using Trace = std::vector<std::string>;

namespace {

class PointerTest : public InputTest {};

TEST_F(PointerTest, TapOnColliderPressesReleasesAndClicks) {
  GameObject* a = target("a", {1, 1});
  down({1, 1});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down"}));
  EXPECT_EQ(EventSystem::instance().current_pressed(), a);
  EXPECT_EQ(EventSystem::instance().current_pressed(-1), a);
  const PointerEventData& d = a->get_component<Probe>()->last;
  EXPECT_EQ(d.position, screen({1, 1}));
  EXPECT_NEAR(d.world_position.x, 1, 1e-4);
  EXPECT_EQ(d.pointer_press, a);

  // The release is a little off the press point but still on the object, so it counts as a click.
  up({1.2f, 1});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click"}));
  EXPECT_FALSE(EventSystem::instance().current_pressed());
}

TEST_F(PointerTest, ClickNeedsReleaseOverThePressedObjectOrItsChild) {
  struct Case {
    const char* name;
    Vector2 release;
    bool click;
  };
  const Case cases[] = {
      {"same object", {0, 0}, true},
      {"child of the pressed object", {0, 2}, true},
      {"another object", {3, 0}, false},
      {"empty space", {-3, -3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::trace().clear();
    GameObject* a = target("a", {0, 0});
    // The child has a collider but no handlers, so a release over it counts for the parent that
    // was pressed.
    auto* child = GameObject::create("child", &a->transform());
    child->transform().set_position({0, 2, 0});
    child->add_component<CircleCollider2D>(0.5f);
    GameObject* b = target("b", {3, 0});
    down({0, 0});
    app.step();
    up(c.release);
    app.step();
    Trace expected{"a.down", "a.up"};
    if (c.click) expected.push_back("a.click");
    EXPECT_EQ(traced(), expected);
    // Destroyed at once, so that the next case does not find two objects in the same place.
    Object::destroy_immediate(a);
    Object::destroy_immediate(b);
  }
}

// The collider and the handler are on different objects: the child is hit, and the click goes up
// to the parent. Press and release are queued together and still make a click within one frame.
TEST_F(PointerTest, HandlersAreFoundUpTheParentChain) {
  auto* parent = GameObject::create("parent");
  parent->add_component<ClickOnly>("parent");
  auto* child = GameObject::create("child", &parent->transform());
  child->add_component<BoxCollider2D>(Vector2{2, 2});
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"parent.click"}));
}

// The search up the chain stops at the first object with an enabled handler. All enabled handlers
// on that object are called in the order they were added, and the parent is not asked.
TEST_F(PointerTest, EveryEnabledHandlerOfTheObjectHearsTheClickAndTheParentNone) {
  auto* parent = GameObject::create("parent");
  parent->add_component<ClickOnly>("parent");
  auto* button = GameObject::create("button", &parent->transform());
  button->add_component<BoxCollider2D>(Vector2{2, 2});
  button->add_component<ClickOnly>("first");
  button->add_component<ClickOnly>("off")->set_enabled(false);
  button->add_component<ClickOnly>("second");
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"first.click", "second.click"}));
}

TEST_F(PointerTest, DisabledHandlerGetsNothingAndTheParentTakesIt) {
  // The parent's own collider is far from the press at (0, 0), so it can only be reached through
  // the child.
  GameObject* parent = target("parent", {5, 5});
  GameObject* child = target("child", {0, 0}, 0.5f, &parent->transform());
  // A disabled handler does not count in the search, which therefore goes on to the parent.
  child->get_component<Probe>()->set_enabled(false);
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"parent.down", "parent.up", "parent.click"}));
}

TEST_F(PointerTest, DragPastThresholdBeginsDragsEndsAndStillClicks) {
  GameObject* a = target("a", {0, 0}, 2);
  // The threshold is measured in screen pixels from the press point, so the moves are given in
  // pixels too.
  Vector2 start = screen({0, 0});
  down({0, 0});
  app.step();
  move_px(start + Vector2{9, 0});  // under the 10 px threshold
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down"}));
  // The first move crosses the threshold and gives both begin and drag; the second gives one more
  // drag.
  move_px(start + Vector2{12, 0});
  move_px(start + Vector2{30, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "a.drag", "a.drag"}));
  // The delta is taken from event to event, not from frame to frame: 30 - 12 = 18, although both
  // moves came in one frame.
  EXPECT_EQ(a->get_component<Probe>()->last.delta, (Vector2{18, 0}));
  EXPECT_TRUE(a->get_component<Probe>()->last.dragging);
  // The release is 30 px from the press and still over the object, so the click comes in spite of
  // the drag, between up and end.
  send(InputEventType::PointerUp, start + Vector2{30, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "a.drag", "a.drag", "a.up", "a.click", "a.end"}));
}

TEST_F(PointerTest, DragThresholdIsASetting) {
  target("a", {0, 0}, 2);
  EventSystem::instance().set_drag_threshold(50);
  Vector2 start = screen({0, 0});
  down({0, 0});
  move_px(start + Vector2{0, 40});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down"}));
  // A distance equal to the threshold is enough: 40 px gave nothing, 50 px begins the drag.
  move_px(start + Vector2{0, 50});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "a.drag"}));
}

TEST_F(PointerTest, ClearingTheDragTargetCancelsTheDrag) {
  struct Case {
    const char* name;
    bool in_begin;
    Trace expected;
  };
  const Case cases[] = {
      {"in begin", true, {"a.down", "a.begin", "a.up", "a.click"}},
      {"in drag", false, {"a.down", "a.begin", "a.drag", "a.up", "a.click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::trace().clear();
    GameObject* a = target("a", {0, 0}, 2);
    // Cleared in begin, no drag call follows; cleared in drag, that call is the last. In neither
    // case is an end sent, but the press is separate from the drag, so up and click still arrive.
    auto cancel = [](PointerEventData& d) { d.pointer_drag = nullptr; };
    (c.in_begin ? a->get_component<Probe>()->on_begin : a->get_component<Probe>()->on_drag_hook) = cancel;
    Vector2 start = screen({0, 0});
    down({0, 0});
    move_px(start + Vector2{20, 0});
    move_px(start + Vector2{40, 0});
    up({0, 0});
    app.step();
    EXPECT_EQ(traced(), c.expected);
    Object::destroy_immediate(a);
  }
}

TEST_F(PointerTest, DragHandedToAnotherObject) {
  GameObject* a = target("a", {0, 0}, 2);
  GameObject* b = target("b", {5, 5});
  // The new target gets a begin of its own before its first drag, and the end goes to it. The
  // press stays with a, which therefore gets up and click.
  a->get_component<Probe>()->on_begin = [b](PointerEventData& d) { d.pointer_drag = b->handle(); };
  Vector2 start = screen({0, 0});
  down({0, 0});
  move_px(start + Vector2{20, 0});
  move_px(start + Vector2{40, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "b.begin", "b.drag", "b.drag", "a.up", "a.click", "b.end"}));
}

TEST_F(PointerTest, DragHandedOffDuringADragBeginsThereAndContinuesThere) {
  GameObject* a = target("a", {0, 0}, 2);
  GameObject* b = target("b", {5, 5});
  // Here a has already had its drag for the first move, so b only begins on that move and gets its
  // first drag with the second.
  a->get_component<Probe>()->on_drag_hook = [b](PointerEventData& d) { d.pointer_drag = b->handle(); };
  Vector2 start = screen({0, 0});
  down({0, 0});
  move_px(start + Vector2{20, 0});
  move_px(start + Vector2{40, 0});
  send(InputEventType::PointerUp, start + Vector2{40, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "a.drag", "b.begin", "b.drag", "a.up", "a.click", "b.end"}));
}

TEST_F(PointerTest, PingPongHandOffIsBounded) {
  GameObject* a = target("a", {0, 0}, 2);
  GameObject* b = target("b", {5, 5});
  a->get_component<Probe>()->on_begin = [b](PointerEventData& d) { d.pointer_drag = b->handle(); };
  // Each begin hands the drag to the other object, so without a limit the hand-offs would go on
  // for ever. Past the limit the drag is given up with one log line, and neither object hears drag
  // or end.
  b->get_component<Probe>()->on_begin = [a](PointerEventData& d) { d.pointer_drag = a->handle(); };
  down({0, 0});
  move_px(screen({0, 0}) + Vector2{20, 0});
  move_px(screen({0, 0}) + Vector2{40, 0});
  up({0, 0});
  app.step();  // must return
  EXPECT_LE(traced("begin").size(), 10u);
  EXPECT_EQ(traced("drag"), Trace{});  // the drag was dropped
  EXPECT_EQ(traced("end"), Trace{});
  EXPECT_EQ(traced("click"), Trace{"a.click"});
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PointerTest, UiHitInFrontOfCollider) {
  target("world", {0, 0});
  auto* ui = GameObject::create("button");
  ui->add_component<Probe>("ui");
  bool ui_there = true;
  // The lambda reads ui_there by reference, so the test can take the UI hit away later. While
  // there is a UI hit it wins over the collider at the same place.
  EventSystem::instance().set_ui_raycaster([&](Vector2) {
    std::vector<Handle<GameObject>> hits;
    if (ui_there) hits.push_back(ui->handle());
    return hits;
  });
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"ui.down", "ui.up", "ui.click"}));

  coretest::trace().clear();
  ui_there = false;
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"world.down", "world.up", "world.click"}));

  // Asks for the hits without sending any event; with the UI gone, only the collider is left.
  auto hits = EventSystem::instance().raycast_all(screen({0, 0}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_FALSE(hits[0].ui);
}

TEST_F(PointerTest, WhatPhysicsPickingIgnores) {
  struct Case {
    const char* name;
    // Each setup turns off one thing that picking depends on, and no handler may be called
    // afterwards.
    std::function<void(GameObject* target, Camera* camera)> setup;
  };
  const Case cases[] = {
      {"disabled collider", [](GameObject* g, Camera*) { g->get_component<CircleCollider2D>()->set_enabled(false); }},
      {"inactive object", [](GameObject* g, Camera*) { g->set_active(false); }},
      {"disabled raycaster on the camera",
       [](GameObject*, Camera* cam) { cam->game_object()->add_component<Physics2DRaycaster>()->set_enabled(false); }},
      {"no camera", [](GameObject*, Camera* cam) { cam->set_enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.step();
    coretest::trace().clear();
    GameObject* g = target("a", {0, 0});
    Vector2 at = screen({0, 0});  // taken while the camera is there
    c.setup(g, camera);
    send(InputEventType::PointerDown, at);
    send(InputEventType::PointerUp, at);
    app.step();
    EXPECT_EQ(traced(), Trace{});
    Object::destroy_immediate(g);
    // The camera belongs to the fixture and serves all the cases, so what a case did to it is
    // undone before the next.
    camera->set_enabled(true);
    if (auto* r = camera->game_object()->get_component<Physics2DRaycaster>()) Object::destroy_immediate(r);
  }
}

TEST_F(PointerTest, EnabledRaycasterOnTheCameraPicks) {
  // An enabled raycaster leaves picking on, and one press still gives one down, not two.
  camera->game_object()->add_component<Physics2DRaycaster>();
  target("a", {0, 0});
  down({0, 0});
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click"}));
}

TEST_F(PointerTest, HandlerExceptionIsLoggedAndThePointerGoesOn) {
  GameObject* a = target("a", {0, 0});
  // The probe notes the call before the hook throws, so a.down is in the trace. The press is kept
  // in spite of the exception, and the release that follows finds its object.
  a->get_component<Probe>()->on_down = [](PointerEventData&) { throw std::runtime_error("boom"); };
  down({0, 0});
  app.step();
  EXPECT_EQ(EventSystem::instance().current_pressed(), a);
  up({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click"}));
  EXPECT_FALSE(EventSystem::instance().current_pressed());
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().front().find("boom"), std::string::npos);
}

TEST_F(PointerTest, PressedObjectDestroyedWhileHeld) {
  GameObject* a = target("a", {0, 0}, 2);
  down({0, 0});
  move_px(screen({0, 0}) + Vector2{20, 0});
  app.step();
  Object::destroy_immediate(a);
  // This holds without another frame, as soon as the object is gone. The move and release queued
  // below then find neither a pressed nor a dragged object.
  EXPECT_FALSE(EventSystem::instance().current_pressed());
  move_px(screen({0, 0}) + Vector2{40, 0});
  up({0, 0});
  app.step();  // nothing to call, nothing to crash
  EXPECT_EQ(traced(), (Trace{"a.down", "a.begin", "a.drag"}));
}

TEST_F(PointerTest, TwoTouchesPressTwoObjectsApart) {
  GameObject* a = target("a", {-2, 0});
  GameObject* b = target("b", {2, 0});
  // The second argument is the pointer id. The press is kept per id, so lifting touch 1 clicks b
  // and leaves a held by touch 0.
  down({-2, 0}, 0);
  down({2, 0}, 1);
  app.step();
  EXPECT_EQ(EventSystem::instance().current_pressed(0), a);
  EXPECT_EQ(EventSystem::instance().current_pressed(1), b);
  up({2, 0}, 1);
  app.step();
  EXPECT_EQ(EventSystem::instance().current_pressed(), a);
  up({-2, 0}, 0);
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "b.down", "b.up", "b.click", "a.up", "a.click"}));
}

TEST_F(PointerTest, OnlyThePrimaryMouseButtonPresses) {
  target("a", {0, 0});
  InputEvent e;
  e.type = InputEventType::PointerDown;
  // Button 0 is the primary one; for button 1 neither the press nor the release reaches a handler.
  e.button = 1;
  e.position = screen({0, 0});
  EventSystem::instance().queue(e);
  e.type = InputEventType::PointerUp;
  EventSystem::instance().queue(e);
  app.step();
  EXPECT_EQ(traced(), Trace{});
}

TEST_F(PointerTest, WheelScrollsTheObjectUnderThePointer) {
  GameObject* a = target("a", {0, 0});
  InputEvent e;
  e.type = InputEventType::Wheel;
  e.position = screen({0, 0});
  e.wheel = {0, 2};
  EventSystem::instance().queue(e);
  e.position = screen({3, 3});  // nothing there
  EventSystem::instance().queue(e);
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.scroll"}));
  EXPECT_EQ(a->get_component<Probe>()->last.scroll_delta, (Vector2{0, 2}));
  // Input adds up the wheel events of the frame, 2 + 2 = 4, including the one over empty space,
  // while the object hears only its own 2.
  EXPECT_EQ(Input::mouse_scroll_delta(), (Vector2{0, 4}));
}

TEST_F(PointerTest, EventsQueuedDuringDispatchWaitForTheNextFrame) {
  GameObject* a = target("a", {0, 0});
  Vector2 at = screen({0, 0});
  // The handler queues a release while the queue is being worked through. It stays there for the
  // next frame, so a handler that sends events cannot prolong the current one.
  a->get_component<Probe>()->on_down = [at](PointerEventData&) { send(InputEventType::PointerUp, at); };
  down({0, 0});
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down"}));
  EXPECT_EQ(EventSystem::instance().queued(), 1u);
  app.step();
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click"}));
}

}  // namespace
