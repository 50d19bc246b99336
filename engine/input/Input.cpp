#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/SubsystemHooks.h"

namespace engine {

namespace {

struct State {
  std::vector<Touch> touches;  // in order of touching
  Vector2 mouse{};
  Vector2 scroll{};
  bool buttons[3] = {};
  bool buttons_down[3] = {};
  bool buttons_up[3] = {};
  std::set<KeyCode> held, down, up;
};

State& s() {
  static State state;
  // The event system puts the input state back too; a loop used without one still starts clean.
  static const bool joined = SubsystemHooks::join({.name = "input", .reset = [] { state = State{}; }});
  (void)joined;
  return state;
}

bool valid_button(int b) { return b >= 0 && b < 3; }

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
bool Input::mouse_button_down(int b) { return valid_button(b) && s().buttons_down[b]; }
bool Input::mouse_button_up(int b) { return valid_button(b) && s().buttons_up[b]; }
Vector2 Input::mouse_scroll_delta() { return s().scroll; }

bool Input::key(KeyCode k) { return s().held.count(k) > 0; }
bool Input::key_down(KeyCode k) { return s().down.count(k) > 0; }
bool Input::key_up(KeyCode k) { return s().up.count(k) > 0; }
bool Input::any_key_down() { return !s().down.empty(); }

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
}

void Input::apply(const InputEvent& e) {
  State& st = s();
  switch (e.type) {
    case InputEventType::KeyDown:
      // Auto-repeat keeps the key held but is not a new press.
      if (!e.repeat && !st.held.count(e.key)) st.down.insert(e.key);
      st.held.insert(e.key);
      return;
    case InputEventType::KeyUp:
      if (st.held.erase(e.key)) st.up.insert(e.key);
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
      if (!st.buttons[e.button]) st.buttons_down[e.button] = true;
      st.buttons[e.button] = true;
    } else if (e.type == InputEventType::PointerUp) {
      if (st.buttons[e.button]) st.buttons_up[e.button] = true;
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
