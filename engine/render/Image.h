#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;

  static Rgba8 from_color(Color c);
  Color to_color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

// RGBA8 pixels, rows top first as image files store them: (0, 0) is the top-left pixel.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Reads outside the image answer transparent black; writes outside are ignored.
  Rgba8 get_pixel(int x, int y) const;
  void set_pixel(int x, int y, Rgba8 pixel);
  Color get_color(int x, int y) const { return get_pixel(x, y).to_color(); }
  void set_color(int x, int y, Color color) { set_pixel(x, y, Rgba8::from_color(color)); }
  void fill(Rgba8 pixel);

  // width * height * 4 bytes, R G B A.
  const std::vector<std::uint8_t>& bytes() const { return pixels_; }
  std::vector<std::uint8_t>& bytes() { return pixels_; }

  // PNG files are the SDL backend's business: SdlImageCodec.

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
