#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/InputEvent.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

struct SdlBackendOptions {
  SdlWindowOptions window{};
  SdlRendererOptions renderer{};
  // No window at all: frames are drawn in software at this size (screenshots, CI).
  bool offscreen = false;
  int offscreen_width = 540;
  int offscreen_height = 960;
  // Written once this many frames have been presented; the backend then asks to quit.
  std::string screenshot_path{};
  int screenshot_frame = 1;
  Color clear_color = Color::black();
  bool audio = true;
  std::string audio_root{};
  double frames_per_second = 60;
};

// The desktop platform: a window (or an off-screen canvas), its renderer, input, a real
// clock, pacing and audio. Each present() asks the draw callback for the frame's items.
class SdlBackend : public Backend {
 public:
  using DrawCallback = std::function<void(DrawList& list, Vector2 screen_size)>;

  // Falls back to off-screen drawing when no window can be made; null only if neither works.
  static std::unique_ptr<SdlBackend> create(const SdlBackendOptions& options = {});
  ~SdlBackend() override;

  double now() override;
  // Window changes go to the app as focus and pause; input is kept for input_events().
  void poll(Application& app) override;
  void present() override;
  void wait_for_next_frame() override;
  bool quit_requested() const override { return quit_; }
  void request_quit() { quit_ = true; }

  void set_draw_callback(DrawCallback callback) { draw_ = std::move(callback); }
  // The colour behind each frame from the next present on (the camera's background).
  void set_clear_color(Color color) { options_.clear_color = color; }
  // The input of the last poll, in arrival order.
  const std::vector<InputEvent>& input_events() const { return input_; }
  // The items of the last frame presented.
  const DrawList& last_draw_list() const { return list_; }
  bool save_screenshot(const std::string& png_path);

  IRenderer& renderer() { return *renderer_; }
  IAudioDevice& audio() { return *audio_; }
  // Null when drawing off-screen.
  SdlWindow* window() { return window_.get(); }
  std::int64_t frames_presented() const { return frames_; }

 private:
  SdlBackend() = default;

  SdlBackendOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<IAudioDevice> audio_;
  DrawCallback draw_;
  DrawList list_;
  std::vector<InputEvent> input_;
  std::vector<WindowEvent> window_events_;
  std::uint64_t start_counter_ = 0;
  double last_audio_time_ = 0;
  double next_frame_ = 0;
  std::int64_t frames_ = 0;
  bool quit_ = false;
};

}  // namespace engine
