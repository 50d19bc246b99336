#pragma once

#include <cstdint>

#include "engine/render/IRenderer.h"
#include "engine/render/NullFontMetrics.h"

namespace engine {

// Headless renderer: draws nothing and keeps the frame's items so tests can check
// positions, alpha and order.
class NullRenderer : public IRenderer {
 public:
  explicit NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}

  void begin_frame(int width, int height, Color clear_color) override;
  void submit(const DrawList& list) override;
  void end_frame() override;
  // A frame-sized image in the clear colour (nothing is rasterised).
  Image read_pixels() override;
  Vector2 screen_size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const IFontMetrics& font_metrics() const override { return metrics_; }

  void set_screen_size(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // Every item submitted in the last finished frame, in order.
  const DrawList& last_frame() const { return last_frame_; }
  Color last_clear_color() const { return last_clear_; }
  std::int64_t frames() const { return frames_; }
  bool in_frame() const { return in_frame_; }

 private:
  int width_;
  int height_;
  NullFontMetrics metrics_;
  DrawList current_;
  DrawList last_frame_;
  Color clear_ = Color::black();
  Color last_clear_ = Color::black();
  std::int64_t frames_ = 0;
  bool in_frame_ = false;
};

}  // namespace engine
