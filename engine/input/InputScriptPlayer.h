#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/input/InputScript.h"

namespace engine {

class Application;

// Plays a parsed script into the EventSystem at its times, from a poll hook.
// A drag queues its press, a move every frame while it lasts, then the final
// move and release. Key lines press on their frame and release on the next.
// Focus, pause and minimise lines go to the app. Points are mapped from the script's reference
// screen to Display::screen_size() as each event is queued.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script);

  // Adds a poll hook that calls poll(Time::time()) each frame. The hook holds
  // the player's state, so the player object need not outlive the call.
  void attach(Application& app);

  // Queues everything due at `now` (game seconds since the start).
  void poll(double now);
  bool finished() const;

  // Where focus/pause/minimise lines go; attach() points them at the app.
  void set_focus_handler(std::function<void(bool)> handler);
  void set_pause_handler(std::function<void(bool)> handler);
  void set_minimise_handler(std::function<void(bool)> handler);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
