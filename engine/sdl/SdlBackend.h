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
  bool audio = true;
  std::string audio_root{};
  double frames_per_second = 60;
  // Seconds the frame loop reads instead of the real clock, with no pacing (tests drive
  // time by hand); empty: the real clock.
  std::function<double()> clock{};
};

// The desktop platform: a window (or an off-screen canvas), its renderer, input, a real
// clock, pacing and audio. The frame is drawn into renderer() by whoever draws frames (the
// render system); present() only counts it and takes the screenshot when asked.
class SdlBackend : public Backend {
 public:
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

  // The input of the last poll, in arrival order.
  const std::vector<InputEvent>& input_events() const { return input_; }
  // Feeds an event in as if the player made it: through the window's platform queue (so
  // its pixel and y-axis conversion applies), or straight into the next poll off-screen.
  void push_input(const InputEvent& event);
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
  std::vector<InputEvent> input_;
  std::vector<InputEvent> pushed_;  // off-screen: for the next poll
  std::vector<WindowEvent> window_events_;
  std::uint64_t start_counter_ = 0;
  double last_audio_time_ = 0;
  double next_frame_ = 0;
  std::int64_t frames_ = 0;
  bool quit_ = false;
};

}  // namespace engine
