#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/IRenderer.h"

namespace engine {

// Draws into another renderer only the frames `wanted` picks (a headless run's last frame,
// for its screenshot), so the other frames are never built.
class ScreenshotRenderer : public IRenderer {
 public:
  ScreenshotRenderer(IRenderer& target, std::function<bool()> wanted)
      : target_(target), wanted_(std::move(wanted)) {}

  bool wants_frame() const override { return wanted_ && wanted_(); }
  void begin_frame(int width, int height, Color clear_color) override { target_.begin_frame(width, height, clear_color); }
  void submit(const DrawList& list) override { target_.submit(list); }
  void end_frame() override {
    target_.end_frame();
    ++frames_;
  }
  Image read_pixels() override { return target_.read_pixels(); }
  Vector2 screen_size() const override { return target_.screen_size(); }
  const IFontMetrics& font_metrics() const override { return target_.font_metrics(); }

  // Frames drawn so far.
  std::int64_t frames() const { return frames_; }

 private:
  IRenderer& target_;
  std::function<bool()> wanted_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
