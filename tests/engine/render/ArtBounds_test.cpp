/*
 * Checks how the clear margin of a picture is measured and cut off a quad. The box of visible
 * pixels counts from the top left; trimming widens it by a texel, cuts it to the quad's source and
 * returns that part with its place in the quad, as fractions with y up.
 */
#include "engine/render/ArtBounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ArtBoundsTest, TheVisibleBoxHoldsEveryPixelThatIsNotClear) {
  Image img(10, 8, {0, 0, 0, 0});
  EXPECT_EQ(ArtBounds::visible(img).width, 0);
  // Alpha 1 of 255 already counts, and both end pixels are inside: columns 3 to 6 give a width of
  // 4.
  img.set_pixel(3, 2, {1, 1, 1, 1});
  img.set_pixel(6, 5, {1, 1, 1, 255});
  EXPECT_EQ(ArtBounds::visible(img), (Rect{3, 2, 4, 4}));
}

TEST(ArtBoundsTest, AQuadIsTrimmedToItsVisibleBoxWithATexelRoundIt) {
  const Rect visible{3, 2, 4, 4};  // in a 10 x 8 picture: a texel round it is 2..8 across, 1..7 down
  struct Case {
    const char* name;
    Rect source;
    bool flip_x, flip_y;
    Rect want_source, want_local;
  };
  const Case cases[] = {
      {"whole picture", {}, false, false, {2, 1, 6, 6}, {0.2f, 1 - 7 / 8.f, 0.6f, 0.75f}},
      {"flipped across", {}, true, false, {2, 1, 6, 6}, {0.2f, 1 - 7 / 8.f, 0.6f, 0.75f}},
      {"flipped up", {}, false, true, {2, 1, 6, 6}, {0.2f, 1 / 8.f, 0.6f, 0.75f}},
      {"a part of the picture", {0, 0, 5, 8}, false, false, {2, 1, 3, 6}, {0.4f, 1 / 8.f, 0.6f, 0.75f}},
  };
  // Fractions are of the source, not the picture: in the last case columns 2..5 of 5 give x = 0.4
  // and width 0.6.
  for (const Case& c : cases) {
    auto part = ArtBounds::trim(c.source, visible, 10, 8, c.flip_x, c.flip_y);
    ASSERT_TRUE(part) << c.name;
    EXPECT_EQ(part->source, c.want_source) << c.name;
    EXPECT_NEAR(part->local.x, c.want_local.x, 1e-5f) << c.name;
    EXPECT_NEAR(part->local.y, c.want_local.y, 1e-5f) << c.name;
    EXPECT_NEAR(part->local.width, c.want_local.width, 1e-5f) << c.name;
    EXPECT_NEAR(part->local.height, c.want_local.height, 1e-5f) << c.name;
  }
  // Nothing to trim, nothing to show.
  EXPECT_FALSE(ArtBounds::trim({2, 1, 6, 6}, visible, 10, 8, false, false));
  EXPECT_FALSE(ArtBounds::trim({}, {0, 0, 10, 8}, 10, 8, false, false));
  // Columns 0 and 1 miss the box starting at 2. A zero-width part means nothing to draw, unlike no
  // value, which means nothing to trim.
  auto clear = ArtBounds::trim({0, 0, 2, 8}, visible, 10, 8, false, false);
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->source.width, 0);
  clear = ArtBounds::trim({}, {}, 10, 8, false, false);
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->source.width, 0);
}

}  // namespace
}  // namespace engine
