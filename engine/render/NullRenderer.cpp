/*
 * Records draw items between begin_frame and end_frame instead of rasterising them, and throws
 * std::logic_error when those calls come out of order.
 */
#include "engine/render/NullRenderer.h"

#include <stdexcept>

namespace engine {

void NullRenderer::begin_frame(int width, int height, Color clear_color) {
  if (in_frame_) throw std::logic_error("NullRenderer: begin_frame inside a frame");
  width_ = width;
  height_ = height;
  clear_ = clear_color;
  current_.clear();
  in_frame_ = true;
}

void NullRenderer::submit(const DrawList& list) {
  if (!in_frame_) throw std::logic_error("NullRenderer: submit outside a frame");
  for (const auto& item : list.items()) current_.add(item);
}

void NullRenderer::end_frame() {
  if (!in_frame_) throw std::logic_error("NullRenderer: end_frame without begin_frame");
  in_frame_ = false;
  // The swap publishes the finished frame and hands the older list back to current_, which the
  // next begin_frame clears before use.
  std::swap(last_frame_, current_);
  last_clear_ = clear_;
  ++frames_;
}

Image NullRenderer::read_pixels() {
  if (frames_ == 0) return {};
  return Image(width_, height_, Rgba8::from_color(last_clear_));
}

}  // namespace engine
