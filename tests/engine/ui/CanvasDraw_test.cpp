/*
 * Checks what a canvas puts into its draw list: the order of items, clipping, alpha, and the
 * rectangles and texture areas of images, raw images and text. Each test builds a small tree of
 * objects, calls draw, and reads the typed items back, so nothing has to be rendered. The expected
 * numbers are in screen pixels on a 540 x 960 screen with y pointing up, whose centre is (270,
 * 480). The last test runs whole application frames instead, to show that layout happens even when
 * the renderer wants no draw list.
 */
#include "UiTestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class CanvasDrawTest : public UiTest {
 protected:
  // The list is returned by value and all_of gives pointers into it, so a caller that reads items
  // must keep the list in a variable.
  static DrawList draw(const Canvas& c) {
    DrawList list;
    c.build_draw_list(list);
    return list;
  }
};

TEST_F(CanvasDrawTest, HierarchyOrderParentFirstThenSiblingsByIndex) {
  Canvas* canvas = make_canvas();
  Image* back = make_image("back", canvas, {}, {100, 100}, 0.1f);
  make_image("back/child", back, {}, {50, 50}, 0.2f);
  Image* front = make_image("front", canvas, {}, {100, 100}, 0.3f);
  // The last argument of make_image ends up in the red channel, so each rectangle can be told
  // apart by its tag.
  EXPECT_EQ(rect_tags(draw(*canvas)), (std::vector<float>{0.1f, 0.2f, 0.3f}));

  front->transform()->set_as_first_sibling();
  EXPECT_EQ(rect_tags(draw(*canvas)), (std::vector<float>{0.3f, 0.1f, 0.2f}));

  // Hidden things draw nothing: an inactive object, a disabled image, a disabled nested canvas.
  back->set_enabled(false);
  Image* hidden = make_image("hidden", canvas, {}, {10, 10}, 0.4f);
  hidden->game_object()->set_active(false);
  Image* nested = make_image("nested", canvas, {}, {10, 10}, 0.5f);
  // The canvas sits on the image's own object, so switching it off hides that image as well.
  nested->game_object()->add_component<Canvas>()->set_enabled(false);
  EXPECT_EQ(rect_tags(draw(*canvas)), (std::vector<float>{0.3f, 0.2f}));
}

TEST_F(CanvasDrawTest, CanvasesDrawBySortingOrderAndOverlaysAfterCameraCanvases) {
  Canvas* high = make_canvas("high", 5);
  Canvas* low = make_canvas("low", -1);
  Canvas* same = make_canvas("same", 5);  // ties keep creation order
  Canvas* world = make_canvas("world", 100);
  world->set_render_mode(Canvas::RenderMode::Camera);
  // The camera canvas comes first though its sorting order of 100 is the highest: the render mode
  // is compared before the order. all_active, in contrast, keeps creation order.
  EXPECT_EQ(Canvas::in_draw_order(), (std::vector<Canvas*>{world, low, high, same}));
  EXPECT_EQ(Canvas::all_active(), (std::vector<Canvas*>{high, low, same, world}));

  high->set_sorting_order(-2);
  // With -2 the canvas moves ahead of low at -1, but still not ahead of the camera canvas.
  EXPECT_EQ(Canvas::in_draw_order(), (std::vector<Canvas*>{world, high, low, same}));
  low->set_enabled(false);
  same->game_object()->set_active(false);
  EXPECT_EQ(Canvas::in_draw_order(), (std::vector<Canvas*>{world, high}));
}

TEST_F(CanvasDrawTest, NestedCanvasWithOverrideSortingDrawsOnItsOwn) {
  Canvas* canvas = make_canvas();
  make_image("a", canvas, {}, {10, 10}, 0.1f);
  Image* over = make_image("over", canvas, {}, {10, 10}, 0.2f);
  Canvas* nested = over->game_object()->add_component<Canvas>();
  // This nested canvas keeps the default, without override sorting, and so stays part of the outer
  // canvas's list throughout.
  make_image("plain nested", canvas, {}, {10, 10}, 0.3f)->game_object()->add_component<Canvas>();
  EXPECT_EQ(rect_tags(draw(*canvas)), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // Without override sorting, neither nested canvas is listed as one of its own.
  EXPECT_EQ(Canvas::all_active(), (std::vector<Canvas*>{canvas}));

  nested->override_sorting = true;
  nested->set_sorting_order(3);
  // Its image must leave the outer list once it draws by itself, or it would be drawn twice.
  EXPECT_EQ(rect_tags(draw(*canvas)), (std::vector<float>{0.1f, 0.3f}));
  EXPECT_EQ(rect_tags(draw(*nested)), (std::vector<float>{0.2f}));
  EXPECT_EQ(Canvas::in_draw_order(), (std::vector<Canvas*>{canvas, nested}));
}

// A tab on the right edge with a canvas of its own, as the board's offer tab: switching the board's canvas off and
// on again (the space map does) must not lay the tab out as a screen of its own.
TEST_F(CanvasDrawTest, ANestedCanvasKeepsItsPlaceWhileTheCanvasAroundItIsOff) {
  Canvas* outer = make_canvas("Board");
  // A reference of 1080 x 1920 on a 540 x 960 screen makes one unit half a pixel.
  outer->game_object()->add_component<CanvasScaler>()->reference_resolution = {1080, 1920};
  RectTransform* tab = make_rect("Tab", outer, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 260}, {200, 160});
  Canvas* nested = tab->game_object()->add_component<Canvas>();
  nested->override_sorting = true;
  nested->set_sorting_order(1);
  auto* back = tab->game_object()->add_component<Image>();
  back->color = Color(0.5f, 0, 0, 1);
  auto* label = make_box("Label", tab, {40, 0}, {110, 70})->game_object()->add_component<Text>();
  label->text = "Offer!";
  label->font_size = 30;

  struct Look {
    Rect back, box;
    float font = 0;
  };
  // Copies the values out before the list goes away. A missing item leaves zeros behind, which the
  // comparisons below then reject.
  auto look = [&] {
    DrawList list = draw(*nested);
    auto rects = list.all_of<RectItem>();
    auto texts = list.all_of<TextItem>();
    Look seen;
    if (!rects.empty()) seen.back = rects[0]->rect;
    if (!texts.empty()) {
      seen.box = texts[0]->box;
      seen.font = texts[0]->font_size;
    }
    return seen;
  };
  const Look before = look();
  // Half of its 200 x 160 on a 540 x 960 screen, its right edge 5 px from the screen's.
  expect_rect_near(before.back, {435, 570, 100, 80});
  // The font size is halved along with the rectangle, from 30 to 15.
  EXPECT_NEAR(before.font, 15, 1e-4f);

  // Switched off and on twice, so that a change left behind by the first round would show in the
  // second.
  for (bool on : {false, true, false, true}) {
    outer->set_enabled(on);
    // The nested canvas stays in the draw order while the one around it is off, and still comes
    // last.
    EXPECT_EQ(Canvas::in_draw_order().back(), nested);
    const Look now = look();
    expect_rect_near(now.back, before.back);
    expect_rect_near(now.box, before.box);
    EXPECT_NEAR(now.font, before.font, 1e-4f);
  }
  // While the outer canvas is off the tab's content still follows its own changes.
  outer->set_enabled(false);
  label->game_object()->get_component<RectTransform>()->set_anchored_position({0, 0});
  // Without its offset of 40 units the label is centred on the tab, so layout below the nested
  // canvas still runs.
  EXPECT_NEAR(look().box.center().x, before.back.center().x, 0.01f);
}

TEST_F(CanvasDrawTest, GroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = make_canvas();
  Image* outer = make_image("outer", canvas, {}, {100, 100}, 0.1f);
  Image* inner = make_image("inner", outer, {}, {50, 50}, 0.2f);
  Image* leaf = make_image("leaf", inner, {}, {20, 20}, 0.3f);
  leaf->color.a = 0.8f;
  outer->game_object()->add_component<CanvasGroup>()->alpha = 0.5f;
  auto* inner_group = inner->game_object()->add_component<CanvasGroup>();
  inner_group->alpha = 0.5f;

  // Lists the final alpha of each rectangle in draw order: outer, inner, leaf.
  auto alphas = [&] {
    std::vector<float> out;
    DrawList list = draw(*canvas);
    for (auto* r : list.all_of<RectItem>()) out.push_back(r->color.a);
    return out;
  };
  // Returns nothing because ASSERT_EQ leaves the function it stands in. The size check has to come
  // before the loop, which reads both lists by the same index.
  auto expect_alphas = [&](std::vector<float> expected) {
    auto got = alphas();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5f) << i;
  };
  // inner gets 0.5 * 0.5 = 0.25, and leaf gets its own 0.8 on top of that, which is 0.2.
  expect_alphas({0.5f, 0.25f, 0.2f});
  inner_group->ignore_parent_groups = true;
  // The inner group now starts afresh at 0.5, so the leaf has 0.8 * 0.5 = 0.4.
  expect_alphas({0.5f, 0.5f, 0.4f});
  inner_group->set_enabled(false);
  // A disabled group neither adds its alpha nor shields from its parents. Only the outer 0.5 is
  // left, which happens to give the same numbers.
  expect_alphas({0.5f, 0.5f, 0.4f});
  // The group alpha alone, without the 0.8 of the leaf's own colour.
  EXPECT_NEAR(CanvasGroup::alpha_at(*leaf->game_object()), 0.5f, 1e-6f);
}

TEST_F(CanvasDrawTest, ScrollViewportClipsItsContent) {
  Canvas* canvas = make_canvas();
  make_image("before", canvas, {}, {10, 10}, 0.1f);
  auto* view = make_box("view", canvas, {0, 0}, {200, 200});
  auto* scroll = view->game_object()->add_component<ScrollRect>();
  Image* cell = make_image("cell", view, {0, 150}, {100, 100}, 0.2f);
  scroll->content = Handle<RectTransform>(cell->game_object()->get_component<RectTransform>());
  make_image("after", canvas, {}, {10, 10}, 0.3f);

  DrawList list = draw(*canvas);
  // Five items: the image before, the start of the clip, the cell, the end of the clip and the
  // image after. The clip must end before the last image, or that one would be cut as well.
  ASSERT_EQ(list.size(), 5u);
  auto* push = std::get_if<PushClipItem>(&list[1]);
  ASSERT_NE(push, nullptr);
  // 200 x 200 around the centre: 270 - 100 = 170 and 480 - 100 = 380.
  expect_rect_near(push->rect, {170, 380, 200, 200});
  EXPECT_EQ(std::get<RectItem>(list[2]).color.r, 0.2f);
  EXPECT_NE(std::get_if<PopClipItem>(&list[3]), nullptr);

  // A plain RectMask clips too.
  auto* masked = make_box("masked", canvas, {}, {20, 20});
  masked->game_object()->add_component<RectMask>();
  make_image("inside", masked, {}, {10, 10}, 0.4f);
  // One clip comes from the scroll view and one from the mask.
  EXPECT_EQ(draw(*canvas).all_of<PushClipItem>().size(), 2u);
}

TEST_F(CanvasDrawTest, ImageSpriteFillAndPlainRect) {
  Canvas* canvas = make_canvas();
  Texture tex = Texture::from_image(engine::Image(40, 20, Rgba8{255, 255, 255, 255}));
  Image* image = make_image("img", canvas, {0, 0}, {200, 100}, 1);
  image->sprite = Sprite::create(tex);

  DrawList list = draw(*canvas);
  auto quads = list.all_of<QuadItem>();
  // An image with a sprite becomes a textured quad, given by its centre and size and the texture
  // area it shows.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->center, (Vector2{270, 480}));
  EXPECT_EQ(quads[0]->size, (Vector2{200, 100}));
  EXPECT_EQ(quads[0]->source, (Rect{0, 0, 40, 20}));

  // The amount cuts the screen rectangle and the texture area by the same share, so the picture is
  // cropped and not squeezed. A quarter of 200 x 100 is 50 pixels wide and shows 10 of the 40
  // texture pixels. From the end, both begin at three quarters: 170 + 150 = 320 on screen and 30
  // in the texture.
  struct FillCase {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    // Measured from the lower left, while the texture rows below count from the top. The lower
    // half on screen, from y 430, therefore shows the texture rows from 10 on.
    Rect screen;  // drawn part
    Rect source;  // texture pixels from the top-left
  };
  const FillCase cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.25f, {170, 430, 50, 100}, {0, 0, 10, 20}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.25f, {320, 430, 50, 100}, {30, 0, 10, 20}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Start, 0.5f, {170, 430, 200, 50}, {0, 10, 40, 10}},
      {Image::FillMethod::Vertical, Image::FillOrigin::End, 0.5f, {170, 480, 200, 50}, {0, 0, 40, 10}},
      {Image::FillMethod::Radial360, Image::FillOrigin::End, 0.5f, {170, 430, 200, 50}, {0, 10, 40, 10}},
  };
  image->type = Image::Type::Filled;
  for (const auto& c : cases) {
    image->fill_method = c.method;
    image->fill_origin = c.origin;
    image->set_fill_amount(c.amount);
    DrawList l = draw(*canvas);
    auto q = l.all_of<QuadItem>();
    ASSERT_EQ(q.size(), 1u);
    // Turns the quad's centre and size into a rectangle with its corner at the lower left, to
    // match the table.
    Rect drawn{q[0]->center.x - q[0]->size.x / 2, q[0]->center.y - q[0]->size.y / 2, q[0]->size.x, q[0]->size.y};
    expect_rect_near(drawn, c.screen);
    expect_rect_near(q[0]->source, c.source);
  }
  image->set_fill_amount(0);
  // An amount of 0 adds no item at all, not a quad of no size.
  EXPECT_TRUE(draw(*canvas).empty());

  image->type = Image::Type::Simple;
  image->sprite.reset();
  DrawList plain = draw(*canvas);
  auto rects = plain.all_of<RectItem>();
  // Without a sprite the image is a plain rectangle, a different kind of item with no texture
  // area.
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->rect, (Rect{170, 430, 200, 100}));
}

TEST_F(CanvasDrawTest, ARawImageScrolledPastItsTextureEdgeRepeatsTheTexture) {
  Canvas* canvas = make_canvas();
  auto* rect = RectTransform::create("raw", canvas->transform());
  rect->set_size({200, 100});
  auto* raw = rect->game_object()->add_component<RawImage>();
  raw->texture = Texture::from_image(engine::Image(40, 20, Rgba8{255, 255, 255, 255}));
  struct Case {
    float x;
    // Scrolled by 0.25, the first piece shows texture pixels 10 to 40 on 150 screen pixels and the
    // second shows 0 to 10 on the other 50. Unscrolled there is a single quad, whose source width
    // is 0 and not 40.
    std::vector<std::pair<float, float>> pieces;  // screen width, texture pixels across
  };
  // 200 screen pixels show the 40 texture pixels; scrolled by a quarter, the last quarter comes in from the left.
  const std::vector<Case> cases = {{0.25f, {{150, 30}, {50, 10}}}, {0.5f, {{100, 20}, {100, 20}}}, {0, {{200, 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    raw->uv_rect = {c.x, 0, 1, 1};
    DrawList list = draw(*canvas);
    auto quads = list.all_of<QuadItem>();
    ASSERT_EQ(quads.size(), c.pieces.size());
    // Moves on by each quad's width, so the pieces must meet with neither a gap nor an overlap.
    float left = 170;  // the rect's left edge on the 540-wide screen
    for (std::size_t i = 0; i < quads.size(); ++i) {
      EXPECT_FLOAT_EQ(quads[i]->size.x, c.pieces[i].first);
      EXPECT_FLOAT_EQ(quads[i]->center.x - quads[i]->size.x / 2, left);
      EXPECT_FLOAT_EQ(quads[i]->source.width, c.pieces[i].second);
      left += quads[i]->size.x;
    }
    // The unscrolled case has one quad only, so there is no second piece to look at.
    if (quads.size() == 2) {
      EXPECT_FLOAT_EQ(quads[0]->source.x, c.x * 40) << "the first piece starts where the scroll is";
      EXPECT_FLOAT_EQ(quads[1]->source.x, 0) << "the second from the texture's left edge";
    }
  }
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsCornersAndStretchesTheRest) {
  Canvas* canvas = make_canvas();
  Image* image = make_image("panel", canvas, {0, 0}, {200, 100}, 1);
  image->sprite = Sprite::create(Texture::from_image(engine::Image(40, 20, Rgba8{255, 255, 255, 255})));
  image->sprite->border = {10, 5, 10, 5};
  image->type = Image::Type::Sliced;
  // Turns each quad into a pair of rectangles, copied out because the quads belong to the local
  // list.
  auto parts = [&] {
    std::vector<std::pair<Rect, Rect>> out;  // screen rect, texture pixels
    DrawList l = draw(*canvas);
    for (const QuadItem* q : l.all_of<QuadItem>())
      out.push_back({{q->center.x - q->size.x / 2, q->center.y - q->size.y / 2, q->size.x, q->size.y}, q->source});
    return out;
  };
  auto all = parts();
  ASSERT_EQ(all.size(), 9u);
  // Bottom-left corner, the stretched middle, the top-right corner (texture rows count from the top).
  expect_rect_near(all[0].first, {170, 430, 10, 5});
  // The lowest 5 of 20 texture rows start at row 15, counted from the top.
  expect_rect_near(all[0].second, {0, 15, 10, 5});
  // The middle takes what the borders leave: 200 - 10 - 10 = 180 by 100 - 5 - 5 = 90.
  expect_rect_near(all[4].first, {180, 435, 180, 90});
  expect_rect_near(all[4].second, {10, 5, 20, 10});
  expect_rect_near(all[8].first, {360, 525, 10, 5});
  expect_rect_near(all[8].second, {30, 0, 10, 5});

  // Smaller than its borders: the corners shrink in proportion and nothing else is drawn.
  image->rect_transform()->set_size({12, 6});
  all = parts();
  ASSERT_EQ(all.size(), 4u);
  // The borders need 20 x 10 but only 12 x 6 is there, a factor of 0.6, so each corner is 6 x 3 on
  // screen. It still shows its full 10 texture pixels.
  for (const auto& [screen, source] : all) {
    EXPECT_FLOAT_EQ(screen.width, 6);
    EXPECT_FLOAT_EQ(screen.height, 3);
    EXPECT_FLOAT_EQ(source.width, 10);
  }

  // Borders scale with the sprite's pixels per unit; without a border a sliced image is a plain one.
  image->rect_transform()->set_size({200, 100});
  image->sprite->pixels_per_unit = 200;
  all = parts();
  ASSERT_EQ(all.size(), 9u);
  // At 200 pixels per unit the 10 x 5 corner takes 5 x 2.5 on screen.
  expect_rect_near(all[0].first, {170, 430, 5, 2.5f});
  image->sprite->border = {};
  all = parts();
  ASSERT_EQ(all.size(), 1u);
  expect_rect_near(all[0].first, {170, 430, 200, 100});

  // A file the renderer has not loaded has no size yet: drawn whole, so that the renderer loads it.
  image->sprite = Sprite::create(Texture::from_path("ui/popup/panel.png"));
  image->sprite->border = {72, 72, 72, 72};
  image->rect_transform()->set_size({300, 200});
  EXPECT_EQ(parts().size(), 1u);
  // A rectangle set by hand gives the sprite a size without loading the file, so it can be cut
  // into nine. Borders of 72 on both sides take 144, which fits into 300 x 200.
  image->sprite->rect = {0, 0, 256, 256};
  EXPECT_EQ(parts().size(), 9u);
}

TEST_F(CanvasDrawTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  Canvas* canvas = make_canvas();
  Image* image = make_image("img", canvas, {0, 0}, {200, 100}, 1);
  image->sprite = Sprite::create(Texture::from_image(engine::Image(20, 20, Rgba8{})));
  image->preserve_aspect = true;
  DrawList list = draw(*canvas);
  auto q = list.all_of<QuadItem>();
  ASSERT_EQ(q.size(), 1u);
  // The height is the tighter limit: a square sprite in 200 x 100 becomes 100 x 100 and stays
  // centred.
  EXPECT_EQ(q[0]->size, (Vector2{100, 100}));
  EXPECT_EQ(q[0]->center, (Vector2{270, 480}));
}

TEST_F(CanvasDrawTest, TextSizeFollowsTheScaleFactorAndItsBoxIsTheRect) {
  Canvas* canvas = make_canvas();
  auto* scaler = canvas->game_object()->add_component<CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  auto* text = make_box("label", canvas, {0, 0}, {400, 100})->game_object()->add_component<Text>();
  text->text = "<color=#ff0000>12</color> coins";
  text->font_size = 40;
  text->alignment = TextAlign::Center;
  text->color = Color(0, 0, 1, 0.5f);
  canvas->game_object()->add_component<CanvasGroup>()->alpha = 0.5f;

  DrawList list = draw(*canvas);
  auto items = list.all_of<TextItem>();
  ASSERT_EQ(items.size(), 1u);
  // The scaler halves everything here: the font from 40 to 20 and the box from 400 x 100 to 200 x
  // 50.
  EXPECT_NEAR(items[0]->font_size, 20, 1e-4f);
  expect_rect_near(items[0]->box, {170, 455, 200, 50});
  EXPECT_EQ(items[0]->align, TextAlign::Center);
  // The group alpha applies to text too: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(items[0]->color.a, 0.25f, 1e-6f);
  // The markup is passed on as written; the canvas does not strip the colour tags.
  EXPECT_EQ(items[0]->text, text->text);

  text->text.clear();
  // An empty text adds no item.
  EXPECT_TRUE(draw(*canvas).all_of<TextItem>().empty());
}

TEST_F(CanvasDrawTest, ATextShrinksToItsRectDownToItsSmallestSizeAndNoFurther) {
  Canvas* canvas = make_canvas();
  auto* rect = make_box("label", canvas, {0, 0}, {400, 100});
  auto* text = rect->game_object()->add_component<Text>();
  // With wrapping off the line cannot break, so only a smaller font can make it fit the width.
  text->wrap = false;
  // The headless metrics give each character half the font size: "12345678" at 40 is 160 wide.
  const struct {
    const char* text;
    float width, min;
    // A range because the exact size found is left open: eight characters are four times the font
    // size wide, so 25 is the largest that fits in 100.
    float low, high;  // the drawn size lies between
  } cases[] = {
      {"12345678", 400, 20, 40, 40},  // fits: its own size
      {"12345678", 100, 20, 20, 25},  // shrinks until it fits in 100
      {"12345678", 50, 20, 20, 20},   // would need 12.5: stops at the smallest and overflows
      {"12345678", 100, 0, 40, 40},   // no smallest size: never shrinks
      {"1234", 100, 20, 40, 40},      // a shorter text in the same rect grows back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
    // The same text object serves all rows, so the last one also shows that a size shrunk earlier
    // is not kept.
    text->text = c.text;
    text->font_size = 40;
    text->min_font_size = c.min;
    rect->set_size_delta({c.width, 100});
    // The list is kept: its items are pointers into it.
    DrawList list = draw(*canvas);
    auto items = list.all_of<TextItem>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_GE(items[0]->font_size, c.low - 1e-3f);
    EXPECT_LE(items[0]->font_size, c.high + 1e-3f);
    if (c.min > 0 && c.low > c.min) {
      // Scales the width measured at the full size of 40 down to the size drawn.
      EXPECT_LE(text->preferred_size().x * items[0]->font_size / 40, c.width);
    }
  }
}

TEST_F(CanvasDrawTest, RotatedAndMirroredGraphicsBecomeRotatedQuads) {
  Canvas* canvas = make_canvas();
  Image* image = make_image("img", canvas, {0, 0}, {100, 50}, 1);
  image->transform()->set_local_rotation_z(90);
  DrawList list = draw(*canvas);
  auto q = list.all_of<QuadItem>();
  // Without a sprite this would be a plain rectangle, which has no angle. Once rotated it becomes
  // a quad with no texture.
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(q[0]->rotation, 90, 1e-3f);
  // The size is the one before turning, 100 x 50; the angle is kept apart from it.
  EXPECT_NEAR(q[0]->size.x, 100, 1e-3f);
  EXPECT_NEAR(q[0]->size.y, 50, 1e-3f);
  EXPECT_FALSE(q[0]->texture.valid());

  image->transform()->set_local_rotation_z(0);
  image->transform()->set_local_scale({-1, 1, 1});
  list = draw(*canvas);
  // The old pointers went with the old list, so the quads are looked up again after the
  // assignment.
  q = list.all_of<QuadItem>();
  ASSERT_EQ(q.size(), 1u);
  // The negative scale comes out as a flip and not as a turn by 180 degrees.
  EXPECT_TRUE(q[0]->flip_x);
  EXPECT_NEAR(q[0]->rotation, 0, 1e-3f);
}

}  // namespace
}  // namespace uitest

namespace {

// Counts what it is asked to draw; wants only the frames it is told to.
class PickyRenderer : public engine::NullRenderer {
 public:
  // The answer comes from a plain field, so a test can switch it between frames.
  bool wants_frame() const override { return wanted; }
  bool wanted = false;
};

using namespace engine;
using FrameTest = uitest::UiTest;

// A box pinned to the top-right corner: the layout pass must move it when the screen grows.
TEST_F(FrameTest, EachFrameLaysTheCanvasesOutButBuildsTheDrawListOnlyForARendererThatWantsIt) {
  // The hook makes each application step run the render system, which the test itself never calls
  // directly.
  app.app().set_render_hook([] { RenderSystem::render(); });
  Canvas* canvas = make_canvas();
  // Anchors and pivot all sit at the upper right, so the box's own upper right corner lies on the
  // corner of the screen.
  RectTransform* box = make_rect("box", canvas, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50});
  box->game_object()->add_component<ui::Image>();
  PickyRenderer renderer;
  Display::set_renderer(&renderer);
  app.step();
  EXPECT_EQ(renderer.frames(), 0) << "no frame wanted, none built";
  // A new screen size reaches the layout without any drawing: the top-right corner moves.
  Display::set_screen_size({1080, 1920});
  app.step();
  EXPECT_EQ(renderer.frames(), 0);
  Vector3 corners[4];
  box->current_world_corners(corners);
  // Corner 2 is the upper right one. It has reached the new size of 1080 x 1920, though no frame
  // has been built yet.
  EXPECT_NEAR(corners[2].x, 1080, 0.01f);
  EXPECT_NEAR(corners[2].y, 1920, 0.01f);
  renderer.wanted = true;
  app.step();
  // Of the three steps only the last one was wanted, so the count is 1.
  EXPECT_EQ(renderer.frames(), 1);
  ASSERT_EQ(renderer.last_frame().all_of<RectItem>().size(), 1u);
  // The left edge is the new screen width less the box: 1080 - 100 = 980.
  EXPECT_NEAR(renderer.last_frame().all_of<RectItem>()[0]->rect.x, 980, 0.01f);
  // The display was given the address of a local renderer, so it is taken out before that renderer
  // goes out of scope.
  Display::set_renderer(nullptr);
}

}  // namespace
