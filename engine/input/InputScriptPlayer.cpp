/*
 * Plays a parsed script into the event system as mouse and key input. Each poll releases the keys
 * pressed by the previous one, advances or ends the running drags, then fires the steps that have
 * come due, so a key or drag started now continues no sooner than the next poll. attach() connects
 * this to an application; poll() can also be called by hand. The hook copies the shared_ptr to the
 * state, so playback survives the player object.
 */
#include "engine/input/InputScriptPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

// Frame times are sums of float steps: a line at 0.5 s must not slip a frame for a rounding crumb.
constexpr double kSlack = 1e-6;

void queue_pointer(InputEventType type, Vector2 at) {
  InputEvent e;
  e.type = type;
  e.pointer_id = InputEvent::kMousePointer;
  e.button = 0;
  // Scaled as each event is queued, so a drag follows a screen resize from its next point.
  e.position = InputScript::to_screen(at, Display::screen_size());
  EventSystem::instance().queue(e);
}

void queue_key(InputEventType type, KeyCode key) {
  InputEvent e;
  e.type = type;
  e.key = key;
  EventSystem::instance().queue(e);
}

}  // namespace

struct InputScriptPlayer::State {
  InputScript script;
  std::size_t next = 0;
  std::vector<InputScriptStep> drags;  // started, not yet released
  std::vector<KeyCode> keys_held;      // released on the next poll
  std::function<void(bool)> on_focus;
  std::function<void(bool)> on_pause;
  std::function<void(bool)> on_minimise;

  void poll(double now) {
    for (KeyCode k : keys_held) queue_key(InputEventType::KeyUp, k);
    keys_held.clear();

    for (auto it = drags.begin(); it != drags.end();) {
      // A zero duration counts as complete, which avoids the division. A drag from x 100 to 300 at
      // 2.0 s lasting 0.5 s has t = 0.2 at 2.1 s, giving x 140.
      double t = it->duration > 0 ? (now - it->time) / it->duration : 1;
      if (t + kSlack >= 1) {
        // A release sends no on_drag, so this last move brings the drag to its exact end first.
        queue_pointer(InputEventType::PointerMove, it->to);
        queue_pointer(InputEventType::PointerUp, it->to);
        it = drags.erase(it);
      } else {
        // Slack can fire a step slightly before its time, which would make t negative.
        float f = static_cast<float>(std::max(0.0, t));
        queue_pointer(InputEventType::PointerMove, it->from + (it->to - it->from) * f);
        ++it;
      }
    }

    const auto& steps = script.steps();
    while (next < steps.size() && steps[next].time <= now + kSlack) fire(steps[next++]);
  }

  void fire(const InputScriptStep& s) {
    using K = InputScriptStep::Kind;
    switch (s.kind) {
      case K::Tap:
        // One process() call gets both: from an unpressed button, the down and up flags are set
        // together while mouse_button(0) already reads false.
        queue_pointer(InputEventType::PointerDown, s.from);
        queue_pointer(InputEventType::PointerUp, s.from);
        break;
      case K::Down:
        queue_pointer(InputEventType::PointerDown, s.from);
        break;
      case K::Move:
        queue_pointer(InputEventType::PointerMove, s.from);
        break;
      case K::Up:
        queue_pointer(InputEventType::PointerUp, s.from);
        break;
      case K::Drag:
        // The press gets a frame of its own; the moves follow from the next poll.
        queue_pointer(InputEventType::PointerDown, s.from);
        drags.push_back(s);
        break;
      case K::Key:
        queue_key(InputEventType::KeyDown, s.key);
        keys_held.push_back(s.key);
        break;
      case K::Focus:
        if (on_focus) on_focus(s.on);
        break;
      // With the default handler, the next queued event ends the pause, as EventSystem::queue()
      // resumes the current app.
      case K::Pause:
        if (on_pause) on_pause(s.on);
        break;
      case K::Minimise:
        if (on_minimise) on_minimise(s.on);
        break;
    }
  }
};

InputScriptPlayer::InputScriptPlayer(InputScript script) : state_(std::make_shared<State>()) {
  state_->script = std::move(script);
}

void InputScriptPlayer::attach(Application& app) {
  Application* a = &app;
  // Only empty handlers are filled, so one set earlier stays. The lambdas hold a bare pointer: app
  // must outlive later polls.
  if (!state_->on_focus) state_->on_focus = [a](bool on) { a->set_focus(on); };
  if (!state_->on_pause) state_->on_pause = [a](bool on) { a->set_paused(on); };
  // As a desktop reports it: the minimised window loses its focus and pauses; restored, it resumes focused.
  if (!state_->on_minimise)
    state_->on_minimise = [a](bool on) {
      if (on) {
        a->set_focus(false);
        a->set_paused(true);
      } else {
        a->set_paused(false);
        a->set_focus(true);
      }
    };
  app.add_poll_hook([state = state_] { state->poll(Time::time()); });
}

void InputScriptPlayer::poll(double now) { state_->poll(now); }

bool InputScriptPlayer::finished() const {
  // The last step having fired is not enough: a drag may still be moving or a key awaiting its
  // release.
  return state_->next >= state_->script.steps().size() && state_->drags.empty() && state_->keys_held.empty();
}

void InputScriptPlayer::set_focus_handler(std::function<void(bool)> handler) { state_->on_focus = std::move(handler); }
void InputScriptPlayer::set_pause_handler(std::function<void(bool)> handler) { state_->on_pause = std::move(handler); }
void InputScriptPlayer::set_minimise_handler(std::function<void(bool)> handler) {
  state_->on_minimise = std::move(handler);
}

}  // namespace engine
