#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/InputEvent.h"

namespace engine {

enum class WindowEvent { QuitRequested, FocusGained, FocusLost, Paused, Resumed, Resized };

struct SdlWindowOptions {
  std::string title = "Glimmora";
  // Zero: a 9:16 portrait window fitted to the usable display height.
  int width = 0;
  int height = 0;
  float display_fraction = 0.9f;
  bool resizable = true;
  bool hidden = false;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The desktop window and its events. Owns its SDL video (and events) reference.
class SdlWindow {
 public:
  // Null when no window can be made (logged).
  static std::unique_ptr<SdlWindow> create(const SdlWindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The largest 9:16 portrait size within `fraction` of the usable display height and width.
  static WindowSize fit_portrait(int usable_width, int usable_height, float fraction);

  // Drains the platform queue: input in arrival order, window changes in arrival order.
  void poll(std::vector<InputEvent>& input, std::vector<WindowEvent>& window);
  // Puts a mouse, wheel or key event on the platform queue as the window would get it
  // (window units from the top-left), so poll() hands it back in screen pixels.
  void push_input(const InputEvent& event);

  bool quit_requested() const { return quit_requested_; }
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }
  // Window size in screen units, and the drawable size in pixels (larger on high-DPI screens).
  WindowSize size() const;
  WindowSize drawable_size() const;
  void set_title(const std::string& title);

  // The SDL_Window*, for SdlRenderer.
  void* native_handle() const { return window_; }

 private:
  explicit SdlWindow(void* window);

  void* window_;
  bool quit_requested_ = false;
  bool focused_ = true;
  bool paused_ = false;
  std::vector<long long> fingers_;  // touch ids by pointer id slot
  float last_x_ = 0, last_y_ = 0;
};

}  // namespace engine
