/*
 * Checks how an image stores its pixels as RGBA bytes, and how float colours become bytes and come
 * back.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Image, PixelsAreRowsTopFirstAndOutOfRangeIsSafe) {
  Image img(3, 2, {1, 2, 3, 4});
  img.set_pixel(2, 1, {10, 20, 30, 40});
  EXPECT_EQ(img.get_pixel(2, 1), (Rgba8{10, 20, 30, 40}));
  // Bottom-right is the last four bytes.
  auto& b = img.bytes();
  ASSERT_EQ(b.size(), 24u);
  // Pixel (2, 1) is number 1 * 3 + 2 = 5, and at four bytes each it starts at byte 20.
  EXPECT_EQ(b[20], 10);
  EXPECT_EQ(b[23], 40);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
    img.set_pixel(x, y, {9, 9, 9, 9});
    EXPECT_EQ(img.get_pixel(x, y), Rgba8{}) << x << "," << y;
  }
  EXPECT_EQ(img.get_pixel(0, 0), (Rgba8{1, 2, 3, 4}));
}

TEST(Image, ColorConversionRoundsAndClamps) {
  // 0.5 * 255 = 127.5 rounds up to 128; values outside 0..1 stop at 0 or 255.
  EXPECT_EQ(Rgba8::from_color({0.5f, 2.f, -1.f, 1.f}), (Rgba8{128, 255, 0, 255}));
  Image img(1, 1);
  img.set_color(0, 0, {1, 0, 0, 0.5f});
  Color c = img.get_color(0, 0);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.a, 0.5f, 1.f / 255);
  EXPECT_TRUE(Image(0, 5).empty());
  EXPECT_TRUE(Image(-3, 5).bytes().empty());
}

}  // namespace
}  // namespace engine
