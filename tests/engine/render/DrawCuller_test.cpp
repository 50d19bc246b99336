#include "engine/render/DrawCuller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Vector2 kFrame{100, 160};

Texture opaque_picture() {
  static Texture t = Texture::from_image(Image(4, 4));
  return t;
}

DrawCuller culler() {
  return DrawCuller([](const QuadItem& q) { return q.texture == opaque_picture(); },
                    [](const TextItem& t) { return t.box; });
}

QuadItem quad(Vector2 center, Vector2 size, Color color = Color::white(), float rotation = 0) {
  QuadItem q;
  q.center = center;
  q.size = size;
  q.color = color;
  q.rotation = rotation;
  return q;
}

QuadItem picture(Vector2 center, Vector2 size, float alpha = 1, float rotation = 0) {
  QuadItem q = quad(center, size, Color{1, 1, 1, alpha}, rotation);
  q.texture = opaque_picture();
  return q;
}

TextItem text(Rect box, std::string s = "12", float alpha = 1) {
  TextItem t;
  t.text = std::move(s);
  t.box = box;
  t.color = Color{0, 0, 0, alpha};
  return t;
}

struct Case {
  const char* name;
  std::vector<DrawItem> items;
  std::vector<bool> drawn;
};

TEST(DrawCullerTest, LeavesOutOnlyWhatCannotChangeAPixel) {
  const Rect panel{0, 0, 100, 160};
  const Case cases[] = {
      {"transparent items",
       {quad({50, 80}, {20, 20}, Color{1, 0, 0, 0}), RectItem{{0, 0, 10, 10}, Color::clear()},
        CircleItem{{50, 80}, 5, Color{0, 0, 1, 0.001f}}, text({0, 0, 50, 20}, "", 1), text({0, 0, 50, 20}, "5", 0),
        quad({50, 80}, {20, 20}, Color{1, 0, 0, 0.01f})},
       {false, false, false, false, false, true}},
      {"outside the frame",
       {quad({-30, 80}, {20, 20}), quad({50, 200}, {20, 20}), quad({105, 80}, {4, 4}), quad({99, 80}, {4, 4}),
        CircleItem{{50, 80}, 0, Color::white()}},
       {false, false, false, true, false}},
      {"under an opaque panel",
       {quad({50, 80}, {20, 20}), text({10, 10, 30, 20}), RectItem{panel, Color::black()}},
       {false, false, true}},
      {"a panel hides only what comes before it",
       {RectItem{panel, Color::black()}, quad({50, 80}, {20, 20})},
       {true, true}},
      {"a translucent panel hides nothing",
       {quad({50, 80}, {20, 20}), RectItem{panel, Color{0, 0, 0, 0.99f}}},
       {true, true}},
      {"an item reaching past the cover shows",
       {quad({50, 80}, {20, 20}), RectItem{{0, 0, 100, 89}, Color::black()}},
       {true, true}},
      {"an opaque picture covers", {quad({50, 80}, {20, 20}), picture({50, 80}, {100, 160})}, {false, true}},
      {"a faded or turned picture does not",
       {quad({50, 80}, {20, 20}), picture({50, 80}, {100, 160}, 0.9f), picture({50, 80}, {200, 200}, 1, 45)},
       {true, true, true}},
      {"a picture of unknown opacity does not", {quad({50, 80}, {20, 20}), quad({50, 80}, {100, 160})}, {true, true}},
      {"a big background under another is left out",
       {RectItem{panel, Color::white()}, picture({50, 80}, {100, 160}), quad({50, 80}, {10, 10})},
       {false, true, true}},
      {"outside its clip",
       {PushClipItem{{0, 0, 50, 50}}, quad({80, 120}, {10, 10}), quad({25, 25}, {10, 10}), PopClipItem{},
        quad({80, 120}, {10, 10})},
       {true, false, true, true, true}},
      {"a clipped cover hides only inside its clip",
       {quad({25, 25}, {10, 10}), quad({80, 120}, {10, 10}), PushClipItem{{0, 0, 50, 50}},
        RectItem{panel, Color::black()}, PopClipItem{}},
       {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const auto& item : c.items) list.add(item);
    EXPECT_EQ(culler().cull(list, kFrame).drawn, c.drawn) << c.name;
  }
}

TEST(DrawCullerTest, CountsThePixelsDrawnAndThePixelsAllItemsWouldFill) {
  DrawList list;
  list.add_rect({0, 0, 100, 160}, Color::white());
  list.add_quad(quad({50, 80}, {20, 20}));
  list.add_quad(quad({150, 80}, {20, 20}));  // off the frame: nothing filled
  list.add_rect({0, 0, 100, 160}, Color::black());
  DrawCuller::Result r = culler().cull(list, kFrame);
  EXPECT_DOUBLE_EQ(r.all_filled_pixels, 2 * 16000.0 + 400);
  EXPECT_DOUBLE_EQ(r.filled_pixels, 16000.0);
}

TEST(DrawCullerTest, ARotatedQuadIsBoundedByItsTurnedCorners) {
  Rect b = DrawCuller::quad_bounds(quad({50, 50}, {20, 20}, Color::white(), 45));
  EXPECT_NEAR(b.width, 28.28f, 0.01f);
  EXPECT_NEAR(b.x, 50 - 14.14f, 0.01f);
  QuadItem hung = quad({50, 50}, {20, 10}, Color::white(), 90);
  hung.pivot = {0, 0};  // turned round its bottom-left corner (40, 45)
  b = DrawCuller::quad_bounds(hung);
  EXPECT_NEAR(b.x, 30, 0.01f);
  EXPECT_NEAR(b.y, 45, 0.01f);
  EXPECT_NEAR(b.width, 10, 0.01f);
  EXPECT_NEAR(b.height, 20, 0.01f);
}

}  // namespace
}  // namespace engine
