/*
 * Replaces a colour's red, green and blue from the span's first three values; further ones are
 * ignored.
 */
#include "kit/Extentions.h"

#include <stdexcept>

engine::Color Extentions::SetRGB(engine::Color c, std::span<const float> rgb) {
  if (rgb.size() < 3) throw std::logic_error("Extentions::SetRGB needs three values");
  return {rgb[0], rgb[1], rgb[2], c.a};
}
