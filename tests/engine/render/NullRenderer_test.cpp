/*
 * Checks the renderer that records frames instead of showing them, and the draw list and texture
 * handles it works with. A frame goes through begin, any number of submits and end; only then does
 * the recorded list become the last frame. The sprite test follows a pivot into a quad's centre,
 * and the texture test follows one edit through two handles.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(NullRenderer, KeepsTheLastFrameInSubmissionOrder) {
  NullRenderer renderer;
  DrawList background, front;
  background.add_rect({0, 0, 10, 10}, Color{1, 0, 0, 1});
  front.add_circle({5, 5}, 3, Color{0, 1, 0, 0.25f});
  front.add_text(TextItem{.text = "hi", .font_size = 20});

  renderer.begin_frame(200, 100, Color::white());
  renderer.submit(background);
  renderer.submit(front);
  EXPECT_TRUE(renderer.last_frame().empty());  // not finished yet
  renderer.end_frame();

  const DrawList& frame = renderer.last_frame();
  ASSERT_EQ(frame.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<RectItem>(frame[0]));
  auto circles = frame.all_of<CircleItem>();
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_FLOAT_EQ(circles[0]->color.a, 0.25f);
  EXPECT_EQ(frame.all_of<TextItem>()[0]->text, "hi");
  EXPECT_EQ(renderer.screen_size(), (Vector2{200, 100}));
  EXPECT_EQ(renderer.frames(), 1);

  // The next frame replaces, not appends.
  renderer.begin_frame(200, 100, Color::black());
  renderer.submit(front);
  renderer.end_frame();
  EXPECT_EQ(renderer.last_frame().size(), 2u);
  // The picture read back has the frame's size and shows its clear colour at this pixel.
  Image pixels = renderer.read_pixels();
  EXPECT_EQ(pixels.width(), 200);
  EXPECT_EQ(pixels.get_pixel(10, 10), (Rgba8{0, 0, 0, 255}));
}

// Submit and end need an open frame, and begin refuses to open a second one. Reading pixels before
// any frame is allowed and gives an empty image.
TEST(NullRenderer, FrameCallsOutOfOrderAreProgrammingErrors) {
  NullRenderer renderer;
  EXPECT_TRUE(renderer.read_pixels().empty());
  EXPECT_THROW(renderer.submit(DrawList{}), std::logic_error);
  EXPECT_THROW(renderer.end_frame(), std::logic_error);
  renderer.begin_frame(1, 1, Color::black());
  EXPECT_THROW(renderer.begin_frame(1, 1, Color::black()), std::logic_error);
}

// The centre is the position plus (0.5 - pivot) * size. Pivot (0, 0) gives 100 + 20 = 120 across
// and 100 + 10 = 110 up; flipped, pivot x becomes 1 and the centre moves to 100 - 20 = 80.
TEST(DrawList, SpriteQuadHangsFromItsPivot) {
  Texture tex = Texture::from_image(Image(40, 20));
  struct Case {
    Vector2 pivot;
    bool flip_x;
    Vector2 center;
    Vector2 quad_pivot;
  };
  // Drawn at (100, 100) at the texture's own 40x20 pixels.
  const Case cases[] = {
      {{0.5f, 0.5f}, false, {100, 100}, {0.5f, 0.5f}},
      {{0, 0}, false, {120, 110}, {0, 0}},
      {{0.5f, 0}, false, {100, 110}, {0.5f, 0}},
      // Flipping mirrors the pivot: a left-pivoted sprite flips to the pivot's left.
      {{0, 0}, true, {80, 110}, {1, 0}},
  };
  for (const auto& c : cases) {
    DrawList list;
    auto& q = list.add_sprite(Sprite::create(tex, {}, c.pivot), {100, 100}, {}, 30, Color::white(), c.flip_x);
    EXPECT_EQ(q.size, (Vector2{40, 20}));
    EXPECT_EQ(q.center, c.center) << c.pivot.x << "," << c.pivot.y << " flip " << c.flip_x;
    EXPECT_EQ(q.pivot, c.quad_pivot);
    EXPECT_FLOAT_EQ(q.rotation, 30);
  }
}

TEST(Texture, HandlesShareStateAndCountRevisions) {
  Texture a = Texture::from_image(Image(2, 3));
  Texture b = a;
  EXPECT_EQ(a, b);
  // Equality is about the shared state, not about size or content.
  EXPECT_NE(a.id(), Texture::from_image(Image(2, 3)).id());
  // The edit goes through one handle and is seen through the other.
  b.mutable_image()->set_pixel(0, 0, {1, 2, 3, 4});
  b.apply();
  EXPECT_EQ(a.revision(), 1u);
  EXPECT_EQ(a.image()->get_pixel(0, 0), (Rgba8{1, 2, 3, 4}));
  Texture path = Texture::from_path("sprites/cat.png");
  // A texture made from a path has no pixels here, so its width is 0.
  EXPECT_EQ(path.image(), nullptr);
  EXPECT_EQ(path.width(), 0);
  EXPECT_FALSE(Texture{});
  // At 2 pixels a unit, 2 x 3 pixels measure 1 x 1.5 units.
  Sprite whole = Sprite::create(a, {}, {0.5f, 0.5f}, 2);
  EXPECT_EQ(whole.size_in_units(), (Vector2{1, 1.5f}));
}

}  // namespace
}  // namespace engine
