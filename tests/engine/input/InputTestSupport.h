/*
 * Shared fixture and probe components for tests that send pointer input through the event system.
 * A test places objects with colliders and handlers, turns world points into screen points through
 * the main camera, and queues pointer events at them. The helpers only queue: a test has to step
 * the app itself before it looks at results. Handlers record what reached them through note, and
 * the test compares that trace. The event system is one shared instance, so the fixture resets it
 * at both ends of a test.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/CoreTestSupport.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Display.h"
#include "engine/scene2d/Camera.h"

namespace inputtest {

using coretest::note;

// Notes every pointer callback as "<label>.<event>"; hooks let a test act inside one.
class Probe : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IScrollHandler {
  ENGINE_COMPONENT(Probe, "Tests.Probe")

 public:
  using Hook = std::function<void(engine::PointerEventData&)>;
  explicit Probe(std::string label) : label_(std::move(label)) {}

  void on_pointer_down(engine::PointerEventData& d) override { run("down", on_down, d); }
  // The nullptr turns into an empty Hook for the call, which run skips.
  void on_pointer_up(engine::PointerEventData& d) override { run("up", nullptr, d); }
  void on_pointer_click(engine::PointerEventData& d) override { run("click", nullptr, d); }
  void on_begin_drag(engine::PointerEventData& d) override { run("begin", on_begin, d); }
  void on_drag(engine::PointerEventData& d) override { run("drag", on_drag_hook, d); }
  void on_end_drag(engine::PointerEventData& d) override { run("end", nullptr, d); }
  void on_scroll(engine::PointerEventData& d) override { run("scroll", nullptr, d); }

  Hook on_down, on_begin, on_drag_hook;
  // A copy of the data from the latest callback of whatever kind, so it stays readable after the
  // event is over.
  engine::PointerEventData last;

 private:
  // The note and the copy come before the hook, so whatever the hook changes in the data shows in
  // neither.
  void run(const char* what, const Hook& hook, engine::PointerEventData& d) {
    note(label_ + "." + what);
    last = d;
    if (hook) hook(d);
  }
  std::string label_;
};

// Only clicks: drags need their own handler.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
 public:
  explicit ClickOnly(std::string label) : label_(std::move(label)) {}
  void on_pointer_click(engine::PointerEventData&) override { note(label_ + ".click"); }

 private:
  std::string label_;
};

// A headless app with the event system on its pointer hook and a main camera at the
// origin: 540 x 960 pixels, 96 pixels a unit, world (0,0) at screen (270,480).
class InputTest : public coretest::EngineTest {
 protected:
  InputTest() {
    // The instance outlives a single test, so old state is cleared before it is hooked to this
    // test's app.
    engine::EventSystem::instance().reset();
    engine::EventSystem::instance().install(app.app());
    auto* cam_object = engine::GameObject::create("Main Camera");
    cam_object->set_tag("MainCamera");
    camera = cam_object->add_component<engine::Camera>();
  }
  // Runs before the base destructor, so the reset happens while the app still exists.
  ~InputTest() override { engine::EventSystem::instance().reset(); }

  // An object at a world point with a circle collider and a probe.
  engine::GameObject* target(const std::string& label, engine::Vector2 at, float radius = 0.5f,
                             engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::create(label, parent);
    // Set after the parent is attached, and as a world position, so the point holds under a moved
    // or scaled parent too.
    go->transform().set_position({at.x, at.y, 0});
    go->add_component<engine::CircleCollider2D>(radius);
    go->add_component<Probe>(label);
    return go;
  }

  // World (1, 0) gives screen (366, 480): 270 plus 96 pixels.
  engine::Vector2 screen(engine::Vector2 world) const { return camera->world_to_screen({world.x, world.y, 0}).xy(); }

  static void send(engine::InputEventType type, engine::Vector2 screen_point, int pointer = -1) {
    engine::InputEvent e;
    e.type = type;
    e.pointer_id = pointer;
    // Ids from 0 up are fingers; the default -1 is the mouse.
    e.is_touch = pointer >= 0;
    e.position = screen_point;
    engine::EventSystem::instance().queue(e);
  }
  // Pointer events at world points.
  void down(engine::Vector2 w, int pointer = -1) { send(engine::InputEventType::PointerDown, screen(w), pointer); }
  void move(engine::Vector2 w, int pointer = -1) { send(engine::InputEventType::PointerMove, screen(w), pointer); }
  void up(engine::Vector2 w, int pointer = -1) { send(engine::InputEventType::PointerUp, screen(w), pointer); }
  // Takes pixels as they are: a move of 5 is 5 pixels here, where move would make it 480.
  void move_px(engine::Vector2 px, int pointer = -1) { send(engine::InputEventType::PointerMove, px, pointer); }

  engine::Camera* camera = nullptr;
};

}  // namespace inputtest
