#pragma once

namespace engine {

class Application;

// What the frame loop needs from a platform: a clock, a poll that feeds input
// and focus/pause changes to the app, a present, and a quit request.
class Backend {
 public:
  virtual ~Backend() = default;

  // Real seconds since some fixed start; the loop takes deltas from it.
  virtual double now() = 0;
  // Input, then focus/pause changes (through app.set_focus / app.set_paused).
  virtual void poll(Application& app) = 0;
  virtual void present() {}
  // Called between frames: real-time backends sleep to keep their pace here.
  virtual void wait_for_next_frame() {}
  virtual bool quit_requested() const = 0;
};

}  // namespace engine
