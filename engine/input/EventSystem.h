#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/InputEvent.h"

namespace engine {

class Application;

// One hit under a screen point, front-most first in a raycast list.
struct PointerHit {
  Handle<GameObject> object;
  bool ui = false;
  Vector3 world_position{};  // world point, for collider hits
};

// The pointer model for mouse (pointer -1) and touches (by id). Platform events are
// queued as they arrive and dispatched in that order when process() runs, at the
// pointer point of the frame. Hits: UI first, then 2D colliders through Camera::main().
class EventSystem {
 public:
  using UiRaycaster = std::function<std::vector<Handle<GameObject>>(Vector2 screen)>;

  static EventSystem& instance();

  // Any input means a player at the window: a paused or unfocused app is resumed and focused first.
  void queue(const InputEvent& event);
  std::size_t queued() const { return queue_.size(); }
  // Updates Input, then dispatches every queued event.
  void process();
  // Makes the app's pointer hook call process() each frame.
  void install(Application& app);

  // The object a held pointer pressed (the click target), any pointer; empty when none.
  Handle<GameObject> current_pressed() const;
  Handle<GameObject> current_pressed(int pointer_id) const;
  bool pointer_held(int pointer_id) const;

  // Pixels a pointer must move from its press before a drag begins.
  float drag_threshold() const { return drag_threshold_; }
  void set_drag_threshold(float pixels) { drag_threshold_ = pixels; }

  // Every hit under the screen point, front-most first: UI, then colliders.
  std::vector<PointerHit> raycast_all(Vector2 screen) const;
  // Replaces the UI picker until reset() (null = the UI module's own).
  void set_ui_raycaster(UiRaycaster raycaster) { ui_raycaster_ = std::move(raycaster); }
  // The UI module's own picker: engine/ui sits above input and joins when its first GraphicRaycaster is made.
  void set_default_ui_raycaster(UiRaycaster raycaster) { default_ui_raycaster_ = std::move(raycaster); }

  // Drops queued events and pointer state, and Input's state (tests, engine reset).
  void reset();

 private:
  struct Pointer {
    PointerEventData data;
    bool held = false;
    Handle<GameObject> drag_begun;  // the drag object that has had on_begin_drag
  };

  void dispatch(const InputEvent& event);
  void press(Pointer& p, const InputEvent& event);
  void move(Pointer& p, const InputEvent& event);
  void release(Pointer& p, const InputEvent& event);
  void scroll(const InputEvent& event);
  void drag_step(Pointer& p);
  bool ensure_drag_begun(Pointer& p);

  std::vector<InputEvent> queue_;
  std::map<int, Pointer> pointers_;
  UiRaycaster ui_raycaster_;
  UiRaycaster default_ui_raycaster_;
  float drag_threshold_ = 10;
};

}  // namespace engine
