#include "engine/render/OpaqueCore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Rgba8 kSolid{10, 20, 30, 255};
constexpr Rgba8 kClear{0, 0, 0, 0};

// A 20 x 12 panel whose corners are cut `corner` texels deep.
Image panel(int corner) {
  Image img(20, 12, kSolid);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x) {
      int dx = std::min(x, 19 - x), dy = std::min(y, 11 - y);
      if (dx + dy < corner) img.set_pixel(x, y, kClear);
    }
  return img;
}

TEST(OpaqueCoreTest, IsTheOpaqueRectangleInsetFromThePicturesEdges) {
  EXPECT_EQ(OpaqueCore::find(panel(0)), (Rect{0, 0, 20, 12}));
  // Corners cut 3 deep: the first inset clear of them is 2 texels.
  EXPECT_EQ(OpaqueCore::find(panel(3)), (Rect{2, 2, 16, 8}));
  Image holed = panel(0);
  holed.set_pixel(10, 6, {0, 0, 0, 254});
  EXPECT_EQ(OpaqueCore::find(holed).width, 0);
  EXPECT_EQ(OpaqueCore::find(Image()).width, 0);
  EXPECT_EQ(OpaqueCore::find(Image(1, 1, kSolid)), (Rect{0, 0, 1, 1}));
}

TEST(OpaqueCoreTest, ASourceCoversWhenItAndTheTexelRoundItAreInsideTheCore) {
  const Rect core{2, 2, 16, 8};
  struct Case {
    Rect source;
    bool covers;
  };
  const Case cases[] = {
      {{}, false},             // the whole picture, corners included
      {{3, 3, 14, 6}, true},   // the middle of a nine-slice
      {{2, 2, 16, 8}, false},  // the filter reads a texel past the core
      {{3, 3, 15, 6}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpaqueCore::covers(core, c.source, 20, 12), c.covers) << c.source.x << "," << c.source.width;
  // At the picture's edges the filter clamps, so a wholly opaque picture covers to its edges.
  EXPECT_TRUE(OpaqueCore::covers({0, 0, 20, 12}, {}, 20, 12));
  EXPECT_TRUE(OpaqueCore::covers({0, 0, 20, 12}, {0, 0, 5, 12}, 20, 12));
  EXPECT_FALSE(OpaqueCore::covers({}, {}, 20, 12));
}

}  // namespace
}  // namespace engine
