/*
 * Checks which items of a draw list can be skipped, or drawn with a hole in them, without changing
 * the frame. Small helpers build items, and a culler gets callbacks that answer what it can't tell
 * by itself: whether a picture is opaque, where a text lies and whether a picture has one colour.
 * Culling a list returns a drawn flag and a hole for an item by its index, and pixel counts for
 * the whole list. List order matters throughout, since an item can be hidden only by a later one.
 */
#include "engine/render/DrawCuller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Vector2 kFrame{100, 160};

// The static keeps one texture for all calls. Textures compare by identity, so a new one made from
// an equal image would not match in the culler's opacity callback.
Texture opaque_picture() {
  static Texture t = Texture::from_image(Image(4, 4));
  return t;
}

DrawCuller culler() {
  return DrawCuller([](const QuadItem& q) { return q.texture == opaque_picture(); },
                    [](const TextItem& t) { return t.box; });
}

// With no texture set, the opacity callback answers no, so even a white quad never serves as a
// cover here.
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

// The flags run parallel to the items, and clip pushes and pops take a place too.
struct Case {
  const char* name;
  std::vector<DrawItem> items;
  std::vector<bool> drawn;
};

// Several cases sit right at a limit. Alpha 0.001 is dropped but 0.01 is drawn. A quad 4 wide
// centred at x = 105 starts at 103, outside the 100 wide frame, while one at 99 spans 97..101 and
// shows. A quad spanning y 70..90 under a cover that ends at 89 still has a row in sight. The 200
// x 200 picture turned by 45 degrees does reach over the whole frame, but a turned item is not
// taken as a cover.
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

// The total counts items as if none were hidden, but still cut to the frame: two full rects of
// 16000 and a quad of 400. The last rect covers everything before it, so 16000 pixels are really
// filled.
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

TEST(DrawCullerTest, AOneColourItemIsDrawnRoundTheWholePixelsALaterOpaqueItemPaints) {
  static const Texture one_colour = Texture::from_image(Image(4, 4, Rgba8{0, 0, 0, 128}));
  // No picture counts as opaque here, so a cover can only come from an opaque rect.
  const DrawCuller flat_culler([](const QuadItem&) { return false; }, [](const TextItem& t) { return t.box; }, {},
                               [](const QuadItem& q) { return q.texture == one_colour; });
  auto shade = [](Vector2 center, Vector2 size, float rotation = 0) {
    QuadItem q = quad(center, size, Color{1, 1, 1, 0.85f}, rotation);
    q.texture = one_colour;
    return q;
  };
  const Rect frame{0, 0, 100, 160};
  const RectItem panel{{10.5f, 20, 80, 100}, Color::black()};
  // The panel spans x 10.5..90.5. A pixel less on both sides is 11.5..89.5, and rounding inward to
  // whole pixels gives 12..89, so 77 wide. Down it is 20..120, then 21..119, so 98.
  const Rect inside{12, 21, 77, 98};  // the panel less a pixel all round, on whole pixels
  struct HoleCase {
    const char* name;
    std::vector<DrawItem> items;
    Rect hole;  // of the first item
  };
  // A shade reaching only to x = 60 gets a hole cut off there, 12..60 or 48 wide. The small panel
  // would leave 38 x 98 pixels and gets no hole, while 48 x 98 still does.
  const HoleCase cases[] = {
      {"a shade of one colour under a panel", {shade({50, 80}, {100, 160}), panel}, inside},
      {"a translucent rect under a panel", {RectItem{frame, Color{0, 0, 0, 0.5f}}, panel}, inside},
      {"a panel under a panel", {RectItem{frame, Color::white()}, panel}, inside},
      {"a shade in part under a panel", {shade({30, 80}, {60, 160}), panel}, {12, 21, 48, 98}},
      {"a shade after the panel", {panel, shade({50, 80}, {100, 160})}, {}},
      {"a shade at a fraction of a pixel", {shade({50.3f, 80}, {100, 160}), panel}, {}},
      {"a turned shade", {shade({50, 80}, {100, 160}, 90), panel}, {}},
      {"a picture of many colours", {picture({50, 80}, {100, 160}, 0.5f), panel}, {}},
      {"a panel too small to be worth it",
       {shade({50, 80}, {100, 160}), RectItem{{10, 20, 40, 100}, Color::black()}},
       {}},
  };
  for (const HoleCase& c : cases) {
    DrawList list;
    for (const auto& item : c.items) list.add(item);
    DrawCuller::Result r = flat_culler.cull(list, kFrame);
    EXPECT_EQ(r.hole[0], c.hole) << c.name;
    // A hole never stands for a hidden item: the first item is still drawn, around it.
    EXPECT_TRUE(r.drawn[0]) << c.name;
    // Plain areas can be summed because the items in the cases with a hole lie inside the frame.
    // The first case expects 16000 + 8000 - 77 * 98 = 16454.
    double whole = 0;
    for (const auto& item : c.items)
      if (auto* q = std::get_if<QuadItem>(&item))
        whole += double(DrawCuller::quad_bounds(*q).width) * DrawCuller::quad_bounds(*q).height;
      else if (auto* rect = std::get_if<RectItem>(&item))
        whole += double(rect->rect.width) * rect->rect.height;
    if (c.hole.width == 0) continue;
    EXPECT_DOUBLE_EQ(r.filled_pixels, whole - double(c.hole.width) * c.hole.height) << c.name;
  }
}

// Overlapping pieces would blend a translucent item twice, and a gap would leave a line undrawn.
// Testing both the overlap and the total area rules out either.
TEST(DrawCullerTest, ThePiecesRoundAHoleMeetOnItsEdgesAndFillTheRest) {
  const std::vector<Rect> pieces = DrawCuller::drawn_round({0, 0, 100, 160}, {12, 21, 77, 98});
  ASSERT_EQ(pieces.size(), 4u);
  double area = 0;
  for (const Rect& p : pieces) {
    area += double(p.width) * p.height;
    for (const Rect& o : pieces)
      if (&o != &p) {
        // Equal edges pass, as neighbours have to touch.
        EXPECT_TRUE(p.x >= o.x_max() || o.x >= p.x_max() || p.y >= o.y_max() || o.y >= p.y_max()) << "no overlap";
      }
  }
  EXPECT_DOUBLE_EQ(area, 100.0 * 160 - 77.0 * 98);
  // A hole reaching an edge leaves no empty piece.
  EXPECT_EQ(DrawCuller::drawn_round({0, 0, 100, 160}, {0, 0, 100, 80}).size(), 1u);
}

TEST(DrawCullerTest, ARotatedQuadIsBoundedByItsTurnedCorners) {
  Rect b = DrawCuller::quad_bounds(quad({50, 50}, {20, 20}, Color::white(), 45));
  // The diagonal of a 20 x 20 square is 20 * 1.414 = 28.28, and half of it lies on each side of
  // the centre.
  EXPECT_NEAR(b.width, 28.28f, 0.01f);
  EXPECT_NEAR(b.x, 50 - 14.14f, 0.01f);
  QuadItem hung = quad({50, 50}, {20, 10}, Color::white(), 90);
  // A positive turn is counter-clockwise with y up. About (40, 45) the 20 long side points up and
  // the 10 long side points left, so the box spans x 30..40 and y 45..65.
  hung.pivot = {0, 0};  // turned round its bottom-left corner (40, 45)
  b = DrawCuller::quad_bounds(hung);
  EXPECT_NEAR(b.x, 30, 0.01f);
  EXPECT_NEAR(b.y, 45, 0.01f);
  EXPECT_NEAR(b.width, 10, 0.01f);
  EXPECT_NEAR(b.height, 20, 0.01f);
}

}  // namespace
}  // namespace engine
