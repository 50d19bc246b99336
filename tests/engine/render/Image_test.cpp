#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/render/Base64.h"

namespace engine {
namespace {

TEST(Image, PixelsAreRowsTopFirstAndOutOfRangeIsSafe) {
  Image img(3, 2, {1, 2, 3, 4});
  img.set_pixel(2, 1, {10, 20, 30, 40});
  EXPECT_EQ(img.get_pixel(2, 1), (Rgba8{10, 20, 30, 40}));
  // Bottom-right is the last four bytes.
  auto& b = img.bytes();
  ASSERT_EQ(b.size(), 24u);
  EXPECT_EQ(b[20], 10);
  EXPECT_EQ(b[23], 40);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
    img.set_pixel(x, y, {9, 9, 9, 9});
    EXPECT_EQ(img.get_pixel(x, y), Rgba8{}) << x << "," << y;
  }
  EXPECT_EQ(img.get_pixel(0, 0), (Rgba8{1, 2, 3, 4}));
}

TEST(Image, ColorConversionRoundsAndClamps) {
  EXPECT_EQ(Rgba8::from_color({0.5f, 2.f, -1.f, 1.f}), (Rgba8{128, 255, 0, 255}));
  Image img(1, 1);
  img.set_color(0, 0, {1, 0, 0, 0.5f});
  Color c = img.get_color(0, 0);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.a, 0.5f, 1.f / 255);
  EXPECT_TRUE(Image(0, 5).empty());
  EXPECT_TRUE(Image(-3, 5).bytes().empty());
}

TEST(Base64, EncodesAndDecodesKnownVectors) {
  struct Case {
    std::string plain, encoded;
  };
  for (const Case& c : {Case{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}}) {
    std::vector<std::uint8_t> bytes(c.plain.begin(), c.plain.end());
    EXPECT_EQ(base64::encode(bytes), c.encoded);
    auto back = base64::decode(c.encoded);
    ASSERT_TRUE(back) << c.encoded;
    EXPECT_EQ(*back, bytes);
  }
}

TEST(Base64, DecodeToleratesWhitespaceAndMissingPaddingButNotGarbage) {
  EXPECT_EQ(base64::decode("Zm9v\nYmE"), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  EXPECT_EQ(base64::decode("Zg"), (std::vector<std::uint8_t>{'f'}));
  for (const char* bad : {"Zm9v!", "Zg==Zg==", "Z", "Zm9vY"}) EXPECT_FALSE(base64::decode(bad)) << bad;
}

TEST(Base64, AllByteValuesRoundTrip) {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(base64::decode(base64::encode(all)), all);
}

}  // namespace
}  // namespace engine
