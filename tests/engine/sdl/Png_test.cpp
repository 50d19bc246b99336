/*
 * Checks that the PNG codec returns exactly the pixels it was given, through memory, Base64 text
 * and a file, and that bad input gives an empty answer instead of an image. The images come from
 * pattern(), whose pixels vary in all four channels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Each channel follows its own formula, so swapped axes or channels do not go unnoticed. The casts
// wrap at 256: x = 7 gives red 259, stored as 3. Alpha falls with x but does not reach zero at the
// widths used here; at x = 32 it is 31.
Image pattern(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.set_pixel(x, y,
                    {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                     static_cast<std::uint8_t>((x ^ y) * 11), static_cast<std::uint8_t>(255 - x * 7)});
  return img;
}

TEST(Png, EncodeDecodeRoundTripKeepsEveryPixelAndAlpha) {
  for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {33, 17}}) {
    Image original = pattern(w, h);
    auto png = SdlImageCodec::encode_png(original);
    // Must be an ASSERT, as the next line reads png[1]. Eight bytes is the length of the PNG
    // signature, whose second byte is 'P'.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = SdlImageCodec::decode_png(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original) << w << "x" << h;
  }
}

TEST(Png, ThroughBase64AndFiles) {
  Image original = pattern(5, 4);
  auto text = base64::encode(SdlImageCodec::encode_png(original));
  auto bytes = base64::decode(text);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(SdlImageCodec::decode_png(*bytes), original);

  TempFolder folder("glimmora-png");
  auto path = folder / "test.png";
  ASSERT_TRUE(SdlImageCodec::save_png(original, path.string()));
  EXPECT_EQ(SdlImageCodec::load_png(path.string()), original);
}

TEST(Png, BadInputAnswersNothing) {
  // Silences the messages this test provokes. The checks that follow are EXPECTs, which carry on
  // after a failure, so the echo is switched on again in any case.
  Log::set_echo(false);
  EXPECT_FALSE(SdlImageCodec::decode_png({}));
  // Begins like a real PNG signature and then breaks off, so looking at the first four bytes is
  // not enough to reject it.
  std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(SdlImageCodec::decode_png(junk));
  EXPECT_FALSE(SdlImageCodec::load_png("/nonexistent/x.png"));
  Log::set_echo(true);
  EXPECT_TRUE(SdlImageCodec::encode_png(Image()).empty());
}

}  // namespace
}  // namespace engine
