/*
 * Draws lists into a 100 x 160 frame, reads the pixels back and compares them with colours at
 * chosen points. The parameterised tests run for a software renderer without a window and for the
 * renderer of a hidden window, so both must meet the same expectations. Each frame goes through
 * begin_frame(), one or more submit() calls, end_frame() and then read_pixels(). Batch and
 * coverage figures describe the last frame, so they are read before anything else is drawn, while
 * textures and cached text live on in the renderer between frames.
 */
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "HeadlessDrivers.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlWindow.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Many tests write 100 and 160 as plain numbers for a rect that fills the frame, so a change here
// has to be made there too.
constexpr int kW = 100;
constexpr int kH = 160;
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// The parameter of the suite: it decides in SetUp() which kind of renderer a test gets.
enum class Kind { Offscreen, HiddenWindow };

// Under the sanitizers the window variant is skipped: the GL driver the offscreen video
// driver loads for a window renderer leaks at exit from modules the leak checker can no
// longer name. Plain builds run it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSkipWindow = true;
#else
constexpr bool kSkipWindow = false;
#endif

// Frames are read top row first; tests speak screen space, y up from the bottom.
Rgba8 at(const Image& img, int x, int y_up) { return img.get_pixel(x, img.height() - 1 - y_up); }

// Compares red, green and blue only, leaving alpha out. The tolerance absorbs rounding, such as
// 127 or 128 for a half blend.
bool near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string str(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

// Gives each test a new renderer of the kind asked for, so cached textures, texts and counters
// start empty.
class SdlRendererTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    // Has to come first, because SDL reads these environment variables when it starts its drivers.
    testing_support::use_headless_drivers();
    if (GetParam() == Kind::Offscreen) {
      renderer_ = SdlRenderer::create_offscreen(kW, kH);
    } else {
      // Skipping in SetUp() also keeps the test body from running, so the null renderer_ is not
      // used.
      if (kSkipWindow) GTEST_SKIP() << "window renderers leak in the GL driver under the sanitizers";
      window_ = SdlWindow::create({.width = kW, .height = kH, .hidden = true});
      ASSERT_NE(window_, nullptr);
      renderer_ = SdlRenderer::create(*window_);
    }
    ASSERT_NE(renderer_, nullptr);
  }

  // Draws one whole frame and returns its pixels. The size checks are EXPECTs because an ASSERT
  // cannot be used in a function that returns a value.
  Image draw(const DrawList& list, Color clear = Color::white()) {
    renderer_->begin_frame(kW, kH, clear);
    renderer_->submit(list);
    renderer_->end_frame();
    Image img = renderer_->read_pixels();
    EXPECT_EQ(img.width(), kW);
    EXPECT_EQ(img.height(), kH);
    return img;
  }

  // Declared before the renderer on purpose: members are destroyed in reverse order, so the
  // renderer goes while its window still exists.
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_P(SdlRendererTest, RectangleAndCircleLandWhereDrawn) {
  DrawList list;
  list.add_rect({10, 20, 30, 40}, Color{1, 0, 0, 1});
  list.add_circle({70, 120}, 15, Color{0, 0, 1, 1});
  Image img = draw(list);
  struct Sample {
    int x, y;
    Rgba8 expected;
  };
  // The rect spans x 10 to 40 and y 20 to 60, so (38, 58) is just inside and (25, 62) just
  // outside. The point (82, 132) is 12 px from the circle's centre on both axes, about 17 in a
  // straight line: outside the radius of 15 but inside its square, so a box drawn in place of a
  // circle fails here.
  const Sample samples[] = {
      {25, 40, kRed},    {11, 21, kRed},    {38, 58, kRed},    {5, 5, kWhite},   {45, 40, kWhite},
      {25, 62, kWhite},  {25, 17, kWhite},  {70, 120, kBlue},  {80, 120, kBlue}, {70, 108, kBlue},
      {88, 120, kWhite}, {82, 132, kWhite}, {70, 100, kWhite},
  };
  for (const auto& s : samples)
    EXPECT_TRUE(near(at(img, s.x, s.y), s.expected)) << s.x << "," << s.y << " " << str(at(img, s.x, s.y));
}

TEST_P(SdlRendererTest, LaterItemsPaintOverEarlierOnes) {
  for (bool green_last : {true, false}) {
    DrawList list;
    // Red spans x 20 to 60 and green 40 to 80. At x = 50 they overlap and the order decides; 25
    // and 75 each lie in one quad only and must not change with it. Without a texture a quad is
    // filled with its plain colour.
    QuadItem red{.center = {40, 80}, .size = {40, 40}, .color = Color{1, 0, 0, 1}};
    QuadItem green{.center = {60, 80}, .size = {40, 40}, .color = Color{0, 1, 0, 1}};
    list.add_quad(green_last ? red : green);
    list.add_quad(green_last ? green : red);
    Image img = draw(list);
    EXPECT_EQ(at(img, 50, 80), green_last ? kGreen : kRed) << green_last;
    EXPECT_EQ(at(img, 25, 80), kRed);
    EXPECT_EQ(at(img, 75, 80), kGreen);
  }
  // Separate submits stack the same way.
  renderer_->begin_frame(kW, kH, Color::white());
  DrawList a, b;
  a.add_rect({0, 0, 100, 160}, Color{1, 0, 0, 1});
  b.add_rect({0, 0, 50, 160}, Color{0, 0, 1, 1});
  renderer_->submit(a);
  renderer_->submit(b);
  renderer_->end_frame();
  Image img = renderer_->read_pixels();
  EXPECT_EQ(at(img, 25, 80), kBlue);
  EXPECT_EQ(at(img, 75, 80), kRed);
}

TEST_P(SdlRendererTest, SpriteFlipAndRotationShowInPixels) {
  // Left half red, right half blue; top half of the right half green so vertical flips show.
  // Texel-sized art: the software rasteriser may be a texel off on rotated triangles.
  Image art(40, 20);
  // Row 0 of an image is its top row, so y < 10 is the upper half on screen.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) art.set_pixel(x, y, x < 20 ? kRed : (y < 10 ? kGreen : kBlue));
  Texture tex = Texture::from_image(art);
  struct Sample {
    int x, y;
    Rgba8 expected;
  };
  // Angles are in degrees, counter-clockwise. A quarter turn takes an offset (dx, dy) from the
  // pivot to (-dy, dx): blue at (65, 75) is (15, -5) from the centre, becomes (5, 15) and lands on
  // (55, 95). Around the left-middle point the same pixel is (35, -5) away and lands on (35, 115).
  struct Case {
    const char* name;
    bool flip_x, flip_y;
    float rotation;
    Vector2 pivot;
    std::vector<Sample> samples;
  };
  // The quad: centre (50, 80), 40 x 20, so unrotated it spans x 30..70, y 70..90.
  const Case cases[] = {
      {"plain", false, false, 0, {0.5f, 0.5f}, {{35, 75, kRed}, {65, 75, kBlue}, {65, 85, kGreen}, {75, 80, kWhite}}},
      {"flip x", true, false, 0, {0.5f, 0.5f}, {{35, 75, kBlue}, {35, 85, kGreen}, {65, 80, kRed}}},
      {"flip y", false, true, 0, {0.5f, 0.5f}, {{65, 75, kGreen}, {65, 85, kBlue}, {35, 80, kRed}}},
      // A quarter turn counter-clockwise: the left (red) half goes down.
      {"rotate 90",
       false,
       false,
       90,
       {0.5f, 0.5f},
       {{50, 65, kRed}, {45, 95, kGreen}, {55, 95, kBlue}, {35, 80, kWhite}}},
      {"rotate -90",
       false,
       false,
       -90,
       {0.5f, 0.5f},
       {{50, 95, kRed}, {45, 65, kBlue}, {55, 65, kGreen}, {65, 80, kWhite}}},
      // Around the left-middle point (30, 80): the quad swings up to x 20..40, y 80..120.
      {"rotate 90 about left", false, false, 90, {0, 0.5f}, {{30, 85, kRed}, {35, 115, kBlue}, {60, 80, kWhite}}},
  };
  for (const auto& c : cases) {
    DrawList list;
    // The centre given is that of the quad before it turns. The pivot is a fraction of the quad,
    // so {0, 0.5} is the point (30, 80).
    list.add_quad(QuadItem{.texture = tex,
                           .center = {50, 80},
                           .size = {40, 20},
                           .rotation = c.rotation,
                           .pivot = c.pivot,
                           .flip_x = c.flip_x,
                           .flip_y = c.flip_y});
    Image img = draw(list);
    for (const auto& s : c.samples)
      EXPECT_EQ(at(img, s.x, s.y), s.expected)
          << c.name << " at " << s.x << "," << s.y << " " << str(at(img, s.x, s.y));
  }
}

TEST_P(SdlRendererTest, SourceRectPicksPartOfTheTexture) {
  // Two columns of red, then two that are green above and blue below. The source rect counts rows
  // from the top: counted from the bottom it would pick blue, and the whole texture would show red
  // at (45, 75).
  Image art(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) art.set_pixel(x, y, x < 2 ? kRed : (y == 0 ? kGreen : kBlue));
  DrawList list;
  // The top-right texel only.
  list.add_sprite(Sprite::create(Texture::from_image(art), {3, 0, 1, 1}), {50, 80}, {20, 20});
  Image img = draw(list);
  EXPECT_EQ(at(img, 45, 75), kGreen);
  EXPECT_EQ(at(img, 55, 85), kGreen);
}

TEST_P(SdlRendererTest, TintAndAlphaBlendOverTheBackground) {
  DrawList list;
  // White tinted red at half alpha over white: red stays 255, while green and blue become 0 x 0.5
  // + 255 x 0.5 = 127.5, about 128.
  list.add_quad(QuadItem{.texture = Texture::from_image(Image(2, 2, kWhite)),
                         .center = {50, 80},
                         .size = {20, 20},
                         .color = Color{1, 0, 0, 0.5f}});
  // A fully transparent black rect must leave the white below it unchanged.
  list.add_rect({0, 0, 10, 10}, Color{0, 0, 0, 0});
  Image img = draw(list);
  EXPECT_TRUE(near(at(img, 50, 80), {255, 128, 128, 255})) << str(at(img, 50, 80));
  EXPECT_EQ(at(img, 5, 5), kWhite);
}

TEST_P(SdlRendererTest, ChangedImageIsUploadedAgainAfterApply) {
  Texture tex = Texture::from_image(Image(2, 2, kRed));
  DrawList list;
  list.add_quad(QuadItem{.texture = tex, .center = {50, 80}, .size = {20, 20}});
  EXPECT_EQ(at(draw(list), 50, 80), kRed);
  // Changes only the image held by the texture. The renderer goes on drawing what it uploaded
  // before, until apply() marks the image as changed.
  tex.mutable_image()->fill(kGreen);
  EXPECT_EQ(at(draw(list), 50, 80), kRed);  // not applied yet
  tex.apply();
  EXPECT_EQ(at(draw(list), 50, 80), kGreen);
  // A new size is a new texture.
  *tex.mutable_image() = Image(8, 8, kBlue);
  tex.apply();
  EXPECT_EQ(at(draw(list), 50, 80), kBlue);
}

TEST_P(SdlRendererTest, MissingTextureIsAMagentaBoxLoggedOnce) {
  int warnings = 0;
  Log::set_echo(false);
  // The listener still receives messages while the echo is off. It counts only warnings that name
  // this file, so other log lines cannot disturb the count.
  auto token = Log::add_listener([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning && m.find("no/such.png") != std::string::npos) ++warnings;
  });
  DrawList list;
  list.add_quad(QuadItem{.texture = Texture::from_path("no/such.png"), .center = {50, 80}, .size = {20, 20}});
  // Two frames with the same missing file: the second must show the box again without a second
  // warning.
  draw(list);
  Image img = draw(list);
  // The listener holds a reference to the local counter, so it has to be removed before this
  // function returns.
  Log::remove_listener(token);
  Log::set_echo(true);
  EXPECT_EQ(at(img, 50, 80), (Rgba8{255, 0, 255, 255}));
  EXPECT_EQ(warnings, 1);
}

TEST_P(SdlRendererTest, PathTexturesLoadFromTheAssetsFolder) {
  TempFolder folder("glimmora-sdl-assets");
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "sprites");
  ASSERT_TRUE(SdlImageCodec::save_png(Image(4, 4, kBlue), (dir / "sprites" / "dot.png").string()));
  // The fixture's renderer is created without an assets root, so this test makes its own,
  // offscreen in both variants. The texture path is relative to that root.
  auto renderer = SdlRenderer::create_offscreen(kW, kH, {.assets_root = dir.string()});
  Texture tex = Texture::from_path("sprites/dot.png");
  DrawList list;
  list.add_quad(QuadItem{.texture = tex, .center = {50, 80}, .size = {20, 20}});
  renderer->begin_frame(kW, kH, Color::white());
  renderer->submit(list);
  renderer->end_frame();
  EXPECT_EQ(at(renderer->read_pixels(), 50, 80), kBlue);
  EXPECT_EQ(tex.width(), 4);  // learnt on load, for whole-texture sprites
}

TEST_P(SdlRendererTest, TextInksInsideItsBoxOnly) {
  const Rect box{10, 100, 80, 40};
  struct Case {
    TextAlign align;
    TextVerticalAlign vertical;
  };
  for (auto c : {Case{TextAlign::Left, TextVerticalAlign::Top},
                 {TextAlign::Center, TextVerticalAlign::Middle},
                 {TextAlign::Right, TextVerticalAlign::Bottom}}) {
    DrawList list;
    list.add_text(TextItem{.text = "Hi",
                           .font_size = 24,
                           .color = Color::black(),
                           .align = c.align,
                           .vertical_align = c.vertical,
                           .box = box});
    Image img = draw(list);
    int inside = 0, outside = 0;
    float ink_x_sum = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Any pixel that is not pure white counts as ink, so the pale edge pixels of the glyphs
        // must stay inside the box too.
        if (at(img, x, y) == kWhite) continue;
        // Adding half a pixel tests the pixel's centre, so pixels along the box edge fall clearly
        // on one side.
        if (box.contains({x + 0.5f, y + 0.5f})) {
          ++inside;
          ink_x_sum += x;
        } else {
          ++outside;
        }
      }
    // This check does not stop the test when it fails, so the mean below divides by at least 1 in
    // case there was no ink at all.
    EXPECT_GT(inside, 30) << int(c.align);
    EXPECT_EQ(outside, 0) << int(c.align);
    // The ink's centre moves with the alignment.
    float mean_x = ink_x_sum / std::max(inside, 1);
    // The box runs from x = 10 to 90 with its middle at 50. Left-aligned ink must average below
    // 40, centred ink within 6 of 50 and right-aligned ink above 60.
    if (c.align == TextAlign::Left) {
      EXPECT_LT(mean_x, 40);
    } else if (c.align == TextAlign::Center) {
      EXPECT_NEAR(mean_x, 50, 6);
    } else {
      EXPECT_GT(mean_x, 60);
    }
  }
}

TEST_P(SdlRendererTest, AnOutlinedTextReadsOnItsOwnColour) {
  // White on white: only the rim shows, close round the glyphs.
  const Rect box{10, 100, 80, 40};
  // The first two hold the dark pixels of the run with an outline and the run without; stray adds
  // up over both runs.
  int rim = 0, withoutRim = 0, stray = 0;
  // A clear outline has zero alpha, which means no outline. That run proves that the dark pixels
  // of the other come from the rim alone.
  for (Color outline : {Color::clear(), Color::black()}) {
    DrawList list;
    list.add_text(TextItem{.text = "Hi",
                           .font_size = 28,
                           .color = Color::white(),
                           .align = TextAlign::Center,
                           .vertical_align = TextVerticalAlign::Middle,
                           .box = box,
                           .outline = outline});
    Image img = draw(list);
    int dark = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (at(img, x, y).r > 100) continue;
        ++dark;
        // Allows the rim 3 px beyond the text box on each side, so x from 7 to 93 and y from 97 to
        // 143.
        if (x < box.x - 3 || x > box.x_max() + 3 || y < box.y - 3 || y > box.y_max() + 3) ++stray;
      }
    (outline.a > 0 ? rim : withoutRim) = dark;
  }
  EXPECT_EQ(withoutRim, 0);
  EXPECT_GT(rim, 40);
  EXPECT_EQ(stray, 0) << "the rim stays close round the glyphs";
}

TEST_P(SdlRendererTest, RichTextColoursItsRunsAndSharesGlyphTextures) {
  DrawList list;
  list.add_text(TextItem{
      .text = "<color=#FF0000>MM</color>", .font_size = 30, .color = Color::black(), .box = {0, 100, 100, 60}});
  Image img = draw(list);
  int red = 0, dark = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      Rgba8 p = at(img, x, y);
      // The tag's red must win over the item's black. Pale edge pixels of red on white keep a high
      // red value, so they can never be counted as dark below; a dark pixel would mean that the
      // item's own colour was painted.
      if (p.r > 200 && p.g < 60 && p.b < 60) ++red;
      if (p.r < 60 && p.g < 60) ++dark;
    }
  EXPECT_GT(red, 20);
  EXPECT_EQ(dark, 0);
  // Other colours and alphas of the same text reuse its glyph texture.
  std::size_t cached = renderer_->cached_text_count();
  for (float a : {1.f, 0.5f, 0.25f}) {
    DrawList again;
    again.add_text(TextItem{.text = "MM", .font_size = 30, .color = Color{0, 0, 1, a}, .box = {0, 100, 100, 60}});
    draw(again);
  }
  EXPECT_EQ(renderer_->cached_text_count(), cached);
}

TEST_P(SdlRendererTest, ClipRectsLimitTheItemsBetweenPushAndPop) {
  DrawList list;
  list.push_clip({0, 0, 50, 160});
  // Clips intersect, leaving x 0 to 50 and y 80 to 160. The point (25, 40) is only in the first
  // clip and (75, 120) only in the second, so both stay white.
  list.push_clip({0, 80, 100, 80});  // nested: the top-left quarter remains
  list.add_rect({0, 0, 100, 160}, Color{1, 0, 0, 1});
  list.pop_clip();
  list.pop_clip();
  // Drawn after both pops and outside both clips' common part, so it shows only if the full frame
  // is restored.
  list.add_rect({60, 0, 10, 10}, Color{0, 0, 1, 1});
  Image img = draw(list);
  EXPECT_EQ(at(img, 25, 120), kRed);
  EXPECT_EQ(at(img, 25, 40), kWhite);
  EXPECT_EQ(at(img, 75, 120), kWhite);
  EXPECT_EQ(at(img, 65, 5), kBlue);
  // Clips that do not overlap hide everything.
  DrawList apart;
  // An empty intersection must hide everything. If an empty clip were taken as no clip, the red
  // rect would cover both sample points.
  apart.push_clip({0, 0, 10, 10});
  apart.push_clip({50, 50, 10, 10});
  apart.add_rect({0, 0, 100, 160}, Color{1, 0, 0, 1});
  Image none = draw(apart);
  EXPECT_EQ(at(none, 5, 5), kWhite);
  EXPECT_EQ(at(none, 55, 55), kWhite);
}

TEST_P(SdlRendererTest, QuadsSharingATextureAreOneBatch) {
  Texture a = Texture::from_image(Image(2, 2, kRed));
  Texture b = Texture::from_image(Image(2, 2, kBlue));
  DrawList same, alternating;
  // The quads are 4 px wide and 1 px apart, so neighbours overlap and their order has to be kept.
  // The alternating list therefore cannot be sorted by texture and needs a draw for each of its 50
  // quads.
  for (int i = 0; i < 50; ++i) {
    same.add_quad(QuadItem{.texture = a, .center = {float(i), 50}, .size = {4, 4}});
    alternating.add_quad(QuadItem{.texture = i % 2 ? a : b, .center = {float(i), 50}, .size = {4, 4}});
  }
  draw(same);
  EXPECT_EQ(renderer_->last_frame_batches(), 1);
  draw(alternating);
  EXPECT_EQ(renderer_->last_frame_batches(), 50);
}

TEST_P(SdlRendererTest, ScreenshotFileHoldsTheFrame) {
  DrawList list;
  // Fills only the lower left quarter, so a file saved upside down would fail the sample at (10,
  // 10).
  list.add_rect({0, 0, 50, 80}, Color{0, 1, 0, 1});
  Image frame = draw(list, Color{0, 0, 1, 1});
  TempFolder folder("glimmora-screenshot");
  auto path = folder / "shot.png";
  ASSERT_TRUE(renderer_->save_screenshot(path.string()));
  auto saved = SdlImageCodec::load_png(path.string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, frame);
  EXPECT_EQ(at(*saved, 10, 10), kGreen);
  EXPECT_EQ(at(*saved, 90, 150), kBlue);
}

// Frames with items that cannot show: culled, the same pixels as every item drawn, and fewer items drawn.
TEST_P(SdlRendererTest, LeavingOutHiddenItemsKeepsEveryPixel) {
  // A checkerboard of 10 px squares, as large as the frame. Drawn over the whole frame it maps one
  // texel to one pixel.
  Image stripes(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) stripes.set_pixel(x, y, (x / 10 + y / 10) % 2 ? kBlue : kGreen);
  const Texture opaque = Texture::from_image(stripes);
  Image holed = stripes;
  // One clear pixel is enough to stop this picture from counting as a cover.
  holed.set_pixel(50, 80, {0, 0, 0, 0});
  const Texture see_through = Texture::from_image(holed);
  // The same colour throughout but see-through, with an alpha of 200, so what lies below still
  // shows.
  const Texture shade = Texture::from_image(Image(4, 4, Rgba8{20, 10, 40, 200}));
  auto text = [](const char* s, Rect box) {
    TextItem t;
    t.text = s;
    t.font_size = 18;
    t.box = box;
    t.color = Color{1, 0, 0, 1};
    t.outline = Color::black();
    return t;
  };
  // The common base of the cases: a full background, a turned picture, a see-through circle and an
  // outlined text. The cases put covers or clips around it.
  auto board = [&](DrawList& list) {
    list.add_rect({0, 0, 100, 160}, Color{1, 1, 0, 1});
    list.add_quad(QuadItem{.texture = opaque, .center = {30, 40}, .size = {40, 30}, .rotation = 20});
    list.add_circle({70, 120}, 15, Color{0, 0, 1, 0.7f});
    list.add_text(text("+18", {10, 60, 40, 30}));
  };
  // fill() builds the list. leaves_out says whether fewer items than listed may be drawn, and
  // only_trimming limits that expectation to renderers that are not software.
  struct Case {
    const char* name;
    std::function<void(DrawList&)> fill;
    bool leaves_out;
    bool only_trimming = false;  // the art's clear margins are trimmed by a GPU renderer only
  };
  // A filtered picture with clear margins, drawn larger, smaller, flipped, in part and faded.
  TempFolder folder("glimmora-sdl-margins");
  // Only columns 6 to 14 and rows 4 to 12 have colour; the rest is clear. Alpha runs from 148 to
  // 212, so even the coloured part is see-through and blends with the board.
  Image margined(24, 16, {0, 0, 0, 0});
  for (int y = 4; y < 13; ++y)
    for (int x = 6; x < 15; ++x)
      margined.set_pixel(x, y, {std::uint8_t(x * 10), std::uint8_t(y * 15), 200, std::uint8_t(100 + x * 8)});
  const std::string margined_path = (folder.path() / "margined.png").string();
  ASSERT_TRUE(SdlImageCodec::save_png(margined, margined_path));
  const Texture filtered = Texture::from_path(margined_path);
  const Case cases[] = {
      {"clear margins",
       [&](DrawList& l) {
         board(l);
         l.add_quad(QuadItem{.texture = filtered, .center = {40, 50}, .size = {70, 45}});
         l.add_quad(QuadItem{.texture = filtered, .center = {70, 120}, .size = {-33, 17}, .flip_y = true});
         l.add_quad(QuadItem{.texture = filtered,
                             .center = {60, 90},
                             .size = {50, 50},
                             .flip_x = true,
                             .color = Color{1, 0.5f, 1, 0.6f}});
         // This part starts 3 columns and 2 rows before the colour and ends inside it, so there is
         // a margin to trim on two sides only.
         l.add_quad(QuadItem{.texture = filtered, .source = {3, 2, 10, 9}, .center = {30, 130}, .size = {37, 29}});
         l.add_quad(QuadItem{.texture = filtered, .center = {80, 30}, .size = {9, 6}});
         // Columns 0 to 4 are completely clear, so this quad shows nothing at all and is the one
         // that can be left out.
         l.add_quad(QuadItem{.texture = filtered, .source = {0, 0, 5, 16}, .center = {20, 20}, .size = {20, 20}});
       },
       true, true},
      {"under an opaque panel",
       [&](DrawList& l) {
         board(l);
         l.add_rect({0, 0, 100, 160}, Color{0.2f, 0.3f, 0.4f, 1});
         l.add_text(text("Map", {20, 70, 60, 30}));
       },
       true},
      {"under an opaque picture",
       [&](DrawList& l) {
         board(l);
         l.add_quad(QuadItem{.texture = opaque, .center = {50, 80}, .size = {100, 160}});
       },
       true},
      {"a picture with one clear pixel hides nothing",
       [&](DrawList& l) {
         board(l);
         l.add_quad(QuadItem{.texture = see_through, .center = {50, 80}, .size = {100, 160}});
       },
       false},
      {"under a panel at a fraction of a pixel",
       [&](DrawList& l) {
         board(l);
         // The panel starts at x = 10.4, but the turned picture reaches further left: 20 x cos 20
         // + 15 x sin 20 is about 23.9, so it begins near x = 6. It still shows and must be drawn.
         l.add_rect({10.4f, 20.6f, 60.3f, 70.2f}, Color::black());
         // Smaller than a pixel, yet it still counts as an item to draw; this case expects none to
         // be left out.
         l.add_rect({10.6f, 20.5f, 0.8f, 0.8f}, Color::white());
       },
       false},
      {"off the frame and transparent",
       [&](DrawList& l) {
         board(l);
         // Turned by 30 degrees its half width is 20 x cos 30 + 20 x sin 30, about 27.3, so its
         // left edge is near 102.7, beyond the frame's 100.
         l.add_quad(QuadItem{.texture = opaque, .center = {130, 80}, .size = {40, 40}, .rotation = 30});
         l.add_quad(QuadItem{.center = {50, 80}, .size = {40, 40}, .color = Color{1, 0, 0, 0}});
         l.add_text(text("gone", {200, 10, 60, 30}));
       },
       true},
      {"a shade of one colour under a panel",
       [&](DrawList& l) {
         board(l);
         l.add_quad(QuadItem{.texture = shade, .center = {50, 80}, .size = {100, 160}, .color = Color{1, 1, 1, 0.85f}});
         l.add_rect({0, 0, 100, 160}, Color{0.1f, 0.2f, 0.3f, 0.4f});
         // Covers x 10 to 91 and y 20.5 to 140.5. The circle, which spans x 55 to 85 and y 105 to
         // 135, is completely under it and can go, while the shade still shows round the panel.
         l.add_rect({10, 20.5f, 81, 120}, Color{0.2f, 0.3f, 0.4f, 1});
         l.add_quad(QuadItem{.texture = opaque, .center = {50, 80}, .size = {30, 30}});
       },
       true},
      {"a shade in a clip, part under a panel",
       [&](DrawList& l) {
         board(l);
         l.push_clip({5, 5, 70, 140});
         l.add_quad(QuadItem{.texture = shade, .center = {40, 80}, .size = {80, 160}});
         l.pop_clip();
         // Covers from x = 10 and y = 10 upwards, so the clipped shade, which starts at 5, remains
         // visible as a strip on the left and at the bottom.
         l.add_quad(QuadItem{.texture = opaque, .center = {55, 85}, .size = {90, 150}});
       },
       true},
      {"inside a clip",
       [&](DrawList& l) {
         l.push_clip({20, 20, 50, 50});
         board(l);
         // Drawn inside the clip, so it covers only x 20 to 70 and y 20 to 70, though its rect is
         // as large as the frame. The board is cut by the same clip, so nothing of it is left to
         // see.
         l.add_rect({0, 0, 100, 160}, Color::black());
         l.pop_clip();
         l.add_quad(QuadItem{.center = {90, 150}, .size = {30, 30}, .color = Color{1, 0, 1, 1}});
       },
       true},
  };
  for (const Case& c : cases) {
    DrawList list;
    c.fill(list);
    // The frame with every item drawn is the reference, so it is taken first. Both frames come
    // from the same renderer and list; only the culling switch differs.
    renderer_->set_cull_hidden(false);
    draw(list);  // the art loads
    Image all = draw(list);
    renderer_->set_cull_hidden(true);
    Image culled = draw(list);
    // Describes the culled frame, because that was the last one drawn.
    FrameCoverage coverage = renderer_->last_frame_coverage();
    EXPECT_TRUE(culled == all) << c.name;
    EXPECT_EQ(coverage.items, list.size()) << c.name;
    const bool trims = !renderer_->is_software();
    // Compares two yes-or-no answers, so it also fails when a case that should keep all of its
    // items loses one.
    EXPECT_EQ(coverage.drawn < coverage.items, c.leaves_out && (!c.only_trimming || trims))
        << c.name << ": " << coverage.drawn << " drawn";
  }
}

// This test does not touch the culling switch, so it relies on culling being on in a new renderer:
// of the two rects only the cover is drawn.
TEST_P(SdlRendererTest, AnItemShowsAgainTheFrameItsCoverGoesAway) {
  DrawList covered;
  covered.add_rect({40, 70, 20, 20}, Color{1, 0, 0, 1});
  covered.add_rect({0, 0, 100, 160}, Color{0, 0, 1, 1});
  EXPECT_EQ(at(draw(covered), 50, 80), kBlue);
  EXPECT_EQ(renderer_->last_frame_coverage().drawn, 1u);
  DrawList uncovered;
  uncovered.add_rect({40, 70, 20, 20}, Color{1, 0, 0, 1});
  // Drawn by the same renderer right after the covered frame, so anything remembered about hidden
  // items would show as a missing red rect.
  Image next = draw(uncovered);
  EXPECT_EQ(at(next, 50, 80), kRed);
  // A covered frame is not cleared under its cover; the next one, uncovered, is.
  EXPECT_EQ(at(next, 5, 5), kWhite);
}

// Runs each parameterised test once per kind; the lambda turns the parameter into a readable
// ending for the test's name.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest, ::testing::Values(Kind::Offscreen, Kind::HiddenWindow),
                         [](const auto& info) { return info.param == Kind::Offscreen ? "Offscreen" : "HiddenWindow"; });

TEST(SdlRenderer, ReadPixelsBeforeAnyFrameIsEmpty) {
  testing_support::use_headless_drivers();
  auto renderer = SdlRenderer::create_offscreen(8, 8);
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->read_pixels().empty());
  EXPECT_TRUE(renderer->is_software());
  // No begin_frame() came before, and ending a frame that was not begun throws instead of passing
  // silently.
  EXPECT_THROW(renderer->end_frame(), std::logic_error);
}

// The checks compare widths with each other instead of with fixed numbers, as exact widths depend
// on the font. Twice the letters or twice the size must give clearly more than 1.5 times the
// width.
TEST(SdlFontMetrics, MeasuresLikeTheDrawnText) {
  testing_support::use_headless_drivers();
  auto renderer = SdlRenderer::create_offscreen(8, 8);
  const IFontMetrics& m = renderer->font_metrics();
  float one = m.line_width("W", 20);
  EXPECT_GT(one, 5);
  EXPECT_GT(m.line_width("WW", 20), one * 1.5f);
  EXPECT_GT(m.line_width("W", 40), one * 1.5f);
  EXPECT_GT(m.line_height(20), 18);
  // The line break makes two lines, and the measured height must be exactly two line heights with
  // nothing added between them.
  EXPECT_EQ(m.measure("a\nb", 20).y, 2 * m.line_height(20));
}

}  // namespace
}  // namespace engine
