/*
 * Turns queued platform input into pointer callbacks on game objects. process() takes the queue
 * and, for each event, updates Input before dispatching, so a handler that polls Input sees the
 * state up to its own event. A press raycasts and stores its targets in the pointer's record;
 * moves and the release act on those stored targets, and the release raycasts again only to decide
 * on the click. Targets are kept as handles and resolved at each use, because handlers run in
 * between.
 */
#include "engine/input/EventSystem.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene2d/Camera.h"

namespace engine {

namespace {

// The first enabled component implementing I on the object; disabled ones get no events.
template <class I>
I* handler_on(GameObject* object) {
  if (!object) return nullptr;
  for (I* h : object->get_components<I>()) {
    auto* c = dynamic_cast<Component*>(h);
    if (!c || c->is_active_and_enabled()) return h;
  }
  return nullptr;
}

// The object itself or the nearest ancestor that handles I.
template <class I>
GameObject* handler_object(GameObject* object) {
  for (GameObject* o = object; o; o = o->transform().parent() ? o->transform().parent()->game_object() : nullptr)
    if (handler_on<I>(o)) return o;
  return nullptr;
}

// Every enabled handler of the object that handles I hears the event, in component order.
template <class I, class F>
bool execute(GameObject* object, F&& call) {
  GameObject* target = handler_object<I>(object);
  if (!target) return false;
  for (I* h : target->get_components<I>()) {
    auto* c = dynamic_cast<Component*>(h);
    // Tested again for each handler, so one that an earlier handler of this event has just
    // disabled is skipped.
    if (c && !c->is_active_and_enabled()) continue;
    World::guarded([&] { call(*h); });
  }
  return true;
}

}  // namespace

EventSystem& EventSystem::instance() {
  static EventSystem system;
  // A static initialiser runs once, so the reset hook joins on the first call only.
  static const bool joined = SubsystemHooks::join({.name = "event system", .reset = [] { system.reset(); }});
  (void)joined;
  return system;
}

void EventSystem::queue(const InputEvent& event) {
  // A window that never got its focus back (no window manager to hand it over) is still played.
  if (Application* app = Application::current()) {
    app->set_paused(false);
    app->set_focus(true);
  }
  queue_.push_back(event);
}

void EventSystem::install(Application& app) {
  app.set_pointer_hook([] { EventSystem::instance().process(); });
}

void EventSystem::process() {
  Input::begin_frame();
  // Handlers may queue more (a script, a test): those wait for the next frame.
  std::vector<InputEvent> events;
  // The swap leaves queue_ empty; a handler that calls queue() cannot then reallocate the vector
  // this loop walks.
  events.swap(queue_);
  for (const InputEvent& e : events) {
    Input::apply(e);
    dispatch(e);
  }
}

void EventSystem::reset() {
  queue_.clear();
  pointers_.clear();
  // default_ui_raycaster_ is not cleared, so picking falls back to it once the override is gone.
  ui_raycaster_ = nullptr;
  drag_threshold_ = 10;
  Input::reset();
}

Handle<GameObject> EventSystem::current_pressed() const {
  // The map is ordered by id, so among several held pointers the lowest wins, the mouse (-1) ahead
  // of touches numbered from 0. One that pressed nothing is passed over.
  for (auto& [id, p] : pointers_) {
    if (!p.held) continue;
    if (auto h = current_pressed(id)) return h;
  }
  return {};
}

Handle<GameObject> EventSystem::current_pressed(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  if (it == pointers_.end() || !it->second.held) return {};
  const PointerEventData& d = it->second.data;
  return d.pointer_press ? d.pointer_press : d.raw_pointer_press;
}

bool EventSystem::pointer_held(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  return it != pointers_.end() && it->second.held;
}

std::vector<PointerHit> EventSystem::raycast_all(Vector2 screen) const {
  std::vector<PointerHit> hits;
  // An override takes the place of the default picker; their hits are not merged.
  const UiRaycaster& ui = ui_raycaster_ ? ui_raycaster_ : default_ui_raycaster_;
  if (ui)
    for (auto& h : ui(screen))
      if (h) hits.push_back(PointerHit{h, true, {}});

  if (!Physics2DRaycaster::physics_picking_enabled()) return hits;
  Camera* camera = Camera::main();
  Vector3 world = camera->screen_to_world({screen.x, screen.y, 0});
  for (Collider2D* c : Physics2D::raycast_all(world.xy()))
    hits.push_back(PointerHit{c->game_object()->handle(), false, {world.x, world.y, 0}});
  return hits;
}

void EventSystem::dispatch(const InputEvent& e) {
  switch (e.type) {
    // Input has already applied the other mouse buttons, so polling sees them although no handler
    // is called.
    case InputEventType::PointerDown:
    case InputEventType::PointerUp:
    case InputEventType::PointerMove: {
      // The mouse drives the pointer with its primary button only; moves carry no button.
      if (!e.is_touch && e.pointer_id == InputEvent::kMousePointer && e.type != InputEventType::PointerMove &&
          e.button != 0)
        return;
      // The first event of an id creates its record. The mouse's record stays after a release,
      // which gives the next move a previous position for its delta.
      Pointer& p = pointers_[e.pointer_id];
      if (e.type == InputEventType::PointerDown)
        press(p, e);
      else if (e.type == InputEventType::PointerUp)
        release(p, e);
      else
        move(p, e);
      if (!p.held && e.is_touch) pointers_.erase(e.pointer_id);  // a lifted finger is forgotten
      return;
    }
    case InputEventType::Wheel:
      scroll(e);
      return;
    default:
      return;
  }
}

void EventSystem::press(Pointer& p, const InputEvent& e) {
  if (p.held) release(p, e);  // a lost release: close the old press first
  PointerEventData& d = p.data;
  // A blank record keeps the last press's drag flag and targets out of this one. drag_begun lives
  // outside data, so it is cleared separately.
  d = PointerEventData{};
  d.pointer_id = e.pointer_id;
  d.position = e.position;
  d.press_position = e.position;
  d.click_time = static_cast<float>(Time::unscaled_time());
  d.click_count = 1;
  d.eligible_for_click = true;
  p.held = true;
  p.drag_begun = {};

  auto hits = raycast_all(e.position);
  GameObject* top = hits.empty() ? nullptr : hits.front().object.get();
  if (!hits.empty()) d.world_position = hits.front().world_position;
  d.pointer_enter = Handle<GameObject>(top);
  d.raw_pointer_press = Handle<GameObject>(top);
  // A click handler higher up beats a down-only handler nearer the hit: pressing a label that
  // takes only downs inside a clickable button makes the button the press target, while the label
  // still hears on_pointer_down.
  GameObject* clicker = handler_object<IPointerClickHandler>(top);
  d.pointer_press = Handle<GameObject>(clicker ? clicker : handler_object<IPointerDownHandler>(top));
  d.pressed_object_under_pointer = d.pointer_press;
  d.pointer_drag = Handle<GameObject>(handler_object<IDragHandler>(top));

  execute<IPointerDownHandler>(top, [&](IPointerDownHandler& h) { h.on_pointer_down(d); });
}

void EventSystem::move(Pointer& p, const InputEvent& e) {
  PointerEventData& d = p.data;
  d.pointer_id = e.pointer_id;
  d.delta = e.position - d.position;
  d.position = e.position;
  if (!p.held) return;
  if (!d.dragging) {
    if (!d.pointer_drag) return;
    // Straight distance from the press, not path length. With a threshold of 10, a move of (6, 7)
    // is about 9.2 and waits; (6, 8) is exactly 10 and starts the drag. Once started, moving back
    // does not stop it.
    if ((d.position - d.press_position).magnitude() < drag_threshold_) return;
    d.dragging = true;
  }
  drag_step(p);
}

bool EventSystem::ensure_drag_begun(Pointer& p) {
  PointerEventData& d = p.data;
  // A begin handler may hand the drag on again; the bound stops two objects passing it to and fro forever.
  for (int hops = 0; hops < 8; ++hops) {
    if (!d.pointer_drag) return false;
    // Settled when the current drag object is the one already begun. If A's begin handler hands
    // over to B, the first pass begins A, the second begins B and the third returns here.
    if (d.pointer_drag == p.drag_begun) return true;
    // Recorded before the call: noting it afterwards would mark the object handed to as begun
    // without its on_begin_drag.
    p.drag_begun = d.pointer_drag;
    execute<IBeginDragHandler>(d.pointer_drag.get(), [&](IBeginDragHandler& h) { h.on_begin_drag(d); });
  }
  // Objects handing the drag back and forth would never settle: drop it.
  Log::error("pointer drag handed on too many times in one event: drag cancelled");
  // dragging stays true, but later moves stop at the empty handle and the release sends no end
  // event.
  d.pointer_drag = {};
  return false;
}

void EventSystem::drag_step(Pointer& p) {
  PointerEventData& d = p.data;
  if (!ensure_drag_begun(p)) return;
  execute<IDragHandler>(d.pointer_drag.get(), [&](IDragHandler& h) { h.on_drag(d); });
  ensure_drag_begun(p);  // handed off during the drag: the new object begins now
}

void EventSystem::release(Pointer& p, const InputEvent& e) {
  PointerEventData& d = p.data;
  d.pointer_id = e.pointer_id;
  d.delta = e.position - d.position;
  d.position = e.position;
  if (!p.held) return;

  auto hits = raycast_all(e.position);
  GameObject* top = hits.empty() ? nullptr : hits.front().object.get();
  d.pointer_enter = Handle<GameObject>(top);

  GameObject* raw = d.raw_pointer_press.get();
  // The search starts from the object first pressed, so it hears the up even when the pointer was
  // lifted elsewhere.
  execute<IPointerUpHandler>(raw, [&](IPointerUpHandler& h) { h.on_pointer_up(d); });

  GameObject* pressed = d.pointer_press.get();
  // The front-most object at release must belong to the pressed one's hierarchy, so sliding off
  // loses the click. Having dragged does not by itself rule the click out.
  if (d.eligible_for_click && pressed && top && top->transform().is_child_of(&pressed->transform()))
    execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.on_pointer_click(d); });

  // Only an object that was begun gets the matching end.
  if (d.dragging && d.pointer_drag && d.pointer_drag == p.drag_begun)
    execute<IEndDragHandler>(d.pointer_drag.get(), [&](IEndDragHandler& h) { h.on_end_drag(d); });

  p.held = false;
  d.dragging = false;
  d.eligible_for_click = false;
  d.pointer_press = {};
  d.raw_pointer_press = {};
  d.pressed_object_under_pointer = {};
  d.pointer_drag = {};
  p.drag_begun = {};
}

void EventSystem::scroll(const InputEvent& e) {
  // A throwaway record, so scrolling during a press leaves the held pointer's targets alone.
  PointerEventData d;
  d.pointer_id = e.pointer_id;
  d.position = e.position;
  d.scroll_delta = e.wheel;
  auto hits = raycast_all(e.position);
  if (hits.empty()) return;
  d.pointer_enter = hits.front().object;
  d.world_position = hits.front().world_position;
  execute<IScrollHandler>(d.pointer_enter.get(), [&](IScrollHandler& h) { h.on_scroll(d); });
}

}  // namespace engine
