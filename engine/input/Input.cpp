#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/SubsystemHooks.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct FixedChange {
  double at = 0;           // unscaled time it was processed
  double seen_step = -1;   // fixed time of the step that saw it; -1: not seen yet
};

struct State {
  std::vector<Touch> touches;  // in order of touching
  Vector2 mouse{};
  Vector2 scroll{};
  bool buttons[3] = {};
  bool buttons_down[3] = {};
  bool buttons_up[3] = {};
  std::set<KeyCode> held, down, up;
  // The same presses and releases as the fixed steps see them: a frame's events are
  // processed after its fixed steps, and the next frame may have none, so each change
  // waits for the first fixed step after it instead of lasting one frame.
  std::map<int, FixedChange> fixed_key_down, fixed_key_up, fixed_button_down, fixed_button_up;
};

State& s() {
  static State state;
  // The event system puts the input state back too; a loop used without one still starts clean.
  static const bool joined = SubsystemHooks::join({.name = "input", .reset = [] { state = State{}; }});
  (void)joined;
  return state;
}

bool valid_button(int b) { return b >= 0 && b < 3; }

// A change left unseen this long (time stopped, no fixed steps) is dropped rather than
// answered late.
bool expired(const FixedChange& c) {
  return Time::unscaled_time() - c.at > static_cast<double>(Time::state().maximum_delta_time);
}

// True in every call of the first fixed step after the change, and in no later step.
bool fixed_flag(std::map<int, FixedChange>& changes, int key) {
  auto it = changes.find(key);
  if (it == changes.end()) return false;
  FixedChange& c = it->second;
  if (c.seen_step < 0) {
    if (expired(c)) {
      changes.erase(it);
      return false;
    }
    c.seen_step = Time::fixed_time();
  }
  return c.seen_step == Time::fixed_time();
}

bool in_fixed_step() { return Time::state().in_fixed_step; }

void drop_seen(std::map<int, FixedChange>& changes) {
  std::erase_if(changes, [](const auto& entry) { return entry.second.seen_step >= 0 || expired(entry.second); });
}

void note_change(std::map<int, FixedChange>& changes, int key) { changes[key] = FixedChange{Time::unscaled_time()}; }

}  // namespace

int Input::touch_count() { return static_cast<int>(s().touches.size()); }

Touch Input::touch(int i) {
  if (i < 0 || i >= touch_count()) return {};
  return s().touches[static_cast<std::size_t>(i)];
}

bool Input::any_pointer_held() {
  for (auto& t : s().touches)
    if (t.phase != TouchPhase::Ended) return true;
  return s().buttons[0];
}

Vector2 Input::mouse_position() { return s().mouse; }
bool Input::mouse_button(int b) { return valid_button(b) && s().buttons[b]; }
bool Input::mouse_button_down(int b) {
  if (!valid_button(b)) return false;
  return in_fixed_step() ? fixed_flag(s().fixed_button_down, b) : s().buttons_down[b];
}
bool Input::mouse_button_up(int b) {
  if (!valid_button(b)) return false;
  return in_fixed_step() ? fixed_flag(s().fixed_button_up, b) : s().buttons_up[b];
}
Vector2 Input::mouse_scroll_delta() { return s().scroll; }

bool Input::key(KeyCode k) { return s().held.count(k) > 0; }
bool Input::key_down(KeyCode k) {
  return in_fixed_step() ? fixed_flag(s().fixed_key_down, static_cast<int>(k)) : s().down.count(k) > 0;
}
bool Input::key_up(KeyCode k) {
  return in_fixed_step() ? fixed_flag(s().fixed_key_up, static_cast<int>(k)) : s().up.count(k) > 0;
}
bool Input::any_key_down() {
  if (!in_fixed_step()) return !s().down.empty();
  std::vector<int> keys;
  for (auto& entry : s().fixed_key_down) keys.push_back(entry.first);
  bool any = false;
  for (int key : keys) any = fixed_flag(s().fixed_key_down, key) || any;  // marks each one seen
  return any;
}

void Input::begin_frame() {
  State& st = s();
  std::erase_if(st.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : st.touches) {
    t.phase = TouchPhase::Stationary;
    t.delta_position = {};
  }
  st.scroll = {};
  std::fill(std::begin(st.buttons_down), std::end(st.buttons_down), false);
  std::fill(std::begin(st.buttons_up), std::end(st.buttons_up), false);
  st.down.clear();
  st.up.clear();
  // This frame's fixed steps are over: what they saw is done with.
  for (auto* changes : {&st.fixed_key_down, &st.fixed_key_up, &st.fixed_button_down, &st.fixed_button_up})
    drop_seen(*changes);
}

void Input::apply(const InputEvent& e) {
  State& st = s();
  switch (e.type) {
    case InputEventType::KeyDown:
      // Auto-repeat keeps the key held but is not a new press.
      if (!e.repeat && !st.held.count(e.key)) {
        st.down.insert(e.key);
        note_change(st.fixed_key_down, static_cast<int>(e.key));
      }
      st.held.insert(e.key);
      return;
    case InputEventType::KeyUp:
      if (st.held.erase(e.key)) {
        st.up.insert(e.key);
        note_change(st.fixed_key_up, static_cast<int>(e.key));
      }
      return;
    case InputEventType::Wheel:
      st.scroll = st.scroll + e.wheel;
      return;
    default:
      break;
  }

  if (e.pointer_id == InputEvent::kMousePointer) {
    st.mouse = e.position;
    if (!valid_button(e.button)) return;
    if (e.type == InputEventType::PointerDown) {
      if (!st.buttons[e.button]) {
        st.buttons_down[e.button] = true;
        note_change(st.fixed_button_down, e.button);
      }
      st.buttons[e.button] = true;
    } else if (e.type == InputEventType::PointerUp) {
      if (st.buttons[e.button]) {
        st.buttons_up[e.button] = true;
        note_change(st.fixed_button_up, e.button);
      }
      st.buttons[e.button] = false;
    }
    return;
  }

  auto it = std::find_if(st.touches.begin(), st.touches.end(),
                         [&](const Touch& t) { return t.finger_id == e.pointer_id && t.phase != TouchPhase::Ended; });
  switch (e.type) {
    case InputEventType::PointerDown:
      if (it != st.touches.end()) return;  // already down: a duplicate from the platform
      st.touches.push_back(Touch{e.pointer_id, e.position, {}, TouchPhase::Began});
      return;
    case InputEventType::PointerMove:
      if (it == st.touches.end()) return;
      it->delta_position = it->delta_position + (e.position - it->position);
      it->position = e.position;
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      return;
    case InputEventType::PointerUp:
      if (it == st.touches.end()) return;
      it->delta_position = it->delta_position + (e.position - it->position);
      it->position = e.position;
      it->phase = TouchPhase::Ended;
      return;
    default:
      return;
  }
}

void Input::reset() { s() = State{}; }

}  // namespace engine
