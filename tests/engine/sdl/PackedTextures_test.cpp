// A window's renderer packs small art and text into shared pages: the frame must look as it does with a texture
// for each picture, in fewer draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessDrivers.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {

constexpr int kPackW = 160;
constexpr int kPackH = 200;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPackSkipWindow = true;  // the GL driver of a window renderer leaks under the sanitizers
#else
constexpr bool kPackSkipWindow = false;
#endif

// An art file with an edge of its own colour round a two-colour inside, so a piece that samples its neighbour in
// the page, or a picture placed off by a pixel, shows at once when magnified.
Image PackArt(int w, int h, Rgba8 edge, Rgba8 left, Rgba8 right) {
  Image art(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      art.set_pixel(x, y, x == 0 || y == 0 || x == w - 1 || y == h - 1 ? edge : (x < w / 2 ? left : right));
  return art;
}

struct PackCompare {
  int differing = 0;
  int largest = 0;
};

PackCompare ComparePacked(const Image& a, const Image& b) {
  PackCompare out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      Rgba8 p = a.get_pixel(x, y), q = b.get_pixel(x, y);
      int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      if (d > 0) ++out.differing;
      out.largest = std::max(out.largest, d);
    }
  return out;
}

class PackedTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::use_headless_drivers();
    if (kPackSkipWindow) GTEST_SKIP() << "window renderers leak in the GL driver under the sanitizers";
    dir_ = std::filesystem::temp_directory_path() / ("glimmora-packed-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const Rgba8 colours[] = {
        {230, 30, 30, 255}, {30, 200, 40, 255}, {40, 60, 220, 255}, {240, 200, 20, 255}, {200, 40, 200, 255}};
    for (int i = 0; i < 5; ++i) {
      const std::string name = "art" + std::to_string(i) + ".png";
      ASSERT_TRUE(SdlImageCodec::save_png(
          PackArt(6 + i, 5 + 2 * i, colours[i], colours[(i + 1) % 5], colours[(i + 3) % 5]), (dir_ / name).string()));
      art_.push_back(Texture::from_path(name));
    }
    // Too large for a page's pieces: a texture of its own beside the packed ones.
    ASSERT_TRUE(
        SdlImageCodec::save_png(PackArt(600, 8, colours[0], colours[1], colours[2]), (dir_ / "wide.png").string()));
    wide_ = Texture::from_path("wide.png");
    window_ = SdlWindow::create({.width = kPackW, .height = kPackH, .hidden = true});
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::unique_ptr<SdlRenderer> Renderer(bool pack) {
    auto renderer = SdlRenderer::create(*window_, {.assets_root = dir_.string(), .pack_textures = pack});
    EXPECT_NE(renderer, nullptr);
    if (renderer && renderer->is_software()) ADD_FAILURE() << "no GPU renderer for the window";
    return renderer;
  }

  static Image Draw(SdlRenderer& renderer, const DrawList& list) {
    renderer.begin_frame(kPackW, kPackH, Color{0.9f, 0.9f, 0.85f, 1});
    renderer.submit(list);
    renderer.end_frame();
    return renderer.read_pixels();
  }

  std::filesystem::path dir_;
  std::vector<Texture> art_;
  Texture wide_;
  std::unique_ptr<SdlWindow> window_;
};

TEST_F(PackedTexturesTest, ArtShapesAndTextLookAsWithATextureEachInFewerDraws) {
  DrawList list;
  // Magnified, so the filter reads the pieces' edges; then flipped, a part of one, tinted, turned (the copy path).
  for (int i = 0; i < 5; ++i)
    list.add_quad(QuadItem{.texture = art_[i], .center = {20.f + 28 * i, 180}, .size = {25, 30}});
  list.add_quad(QuadItem{.texture = art_[1], .center = {20, 140}, .size = {30, 30}, .flip_x = true, .flip_y = true});
  list.add_quad(QuadItem{.texture = art_[4], .source = {1, 2, 4, 6}, .center = {60, 140}, .size = {33, 37}});
  list.add_quad(QuadItem{.texture = art_[2], .center = {100, 140}, .size = {30, 24}, .color = {1, 0.5f, 0.2f, 0.6f}});
  list.add_quad(QuadItem{.texture = art_[3], .center = {135, 140}, .size = {26, 30}, .rotation = 30});
  list.add_quad(QuadItem{.texture = wide_, .center = {80, 112}, .size = {150, 10}});
  list.add_rect({5, 70, 40, 30}, Color{0.2f, 0.4f, 0.8f, 0.7f});
  list.add_circle({70, 85}, 14, Color{0.9f, 0.3f, 0.1f, 1});
  list.add_text(
      TextItem{.text = "Pack 42", .font_size = 20, .color = Color{0.1f, 0.1f, 0.3f, 1}, .box = {90, 70, 70, 30}});
  list.add_text(TextItem{
      .text = "Rim", .font_size = 26, .color = Color::white(), .box = {10, 5, 140, 50}, .outline = Color::black()});

  Image alone = Draw(*Renderer(false), list);
  auto packing = Renderer(true);
  Image packed = Draw(*packing, list);
  ASSERT_FALSE(alone.empty());
  ASSERT_EQ(packed.width(), alone.width());
  PackCompare diff = ComparePacked(packed, alone);
  // The same pixels, but for the filter's rounding of a coordinate read from a larger texture.
  EXPECT_LE(diff.largest, 1);
  EXPECT_LT(diff.differing, kPackW * kPackH / 200);

  // Quads of five files and shapes between them, in turn: one draw packed, one each on their own.
  DrawList turns;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 5; ++i) {
      turns.add_quad(QuadItem{.texture = art_[i], .center = {15.f + 30 * i, 20.f + 40 * k}, .size = {12, 12}});
      turns.add_rect({25.f + 30 * i, 20.f + 40 * k, 4, 4}, Color{0, 0, 0, 1});
    }
  Draw(*packing, turns);
  EXPECT_EQ(packing->last_frame_batches(), 1);
  packing.reset();  // a window has one renderer at a time
  auto unpacked = Renderer(false);
  Draw(*unpacked, turns);
  EXPECT_EQ(unpacked->last_frame_batches(), 40);
}

TEST_F(PackedTexturesTest, TextDroppedFromThePagesLeavesTheTextStillShownIntact) {
  // Far more texts than the cache keeps, each drawn once, while two stay on screen: the dropped ones' room is used
  // again and must never be what the kept ones are drawn from.
  auto packing = Renderer(true);
  auto keep = [](DrawList& list) {
    list.add_text(TextItem{.text = "Kept 1", .font_size = 18, .color = Color::black(), .box = {5, 150, 150, 40}});
    list.add_text(TextItem{.text = "Kept 2", .font_size = 30, .color = Color::black(), .box = {5, 100, 150, 40}});
  };
  int n = 0;
  for (int frame = 0; frame < 260; ++frame) {
    DrawList list;
    keep(list);
    for (int i = 0; frame < 120 && i < 10; ++i, ++n)
      list.add_text(TextItem{.text = std::to_string(n * 7919),
                             .font_size = 14.f + n % 12,
                             .color = Color::black(),
                             .box = {5, 5, 150, 40}});
    Draw(*packing, list);
  }
  EXPECT_LT(packing->cached_text_count(), 1100u) << "texts unused for a while are dropped";
  DrawList last;
  keep(last);
  for (int i = 0; i < 8; ++i)
    last.add_text(TextItem{.text = "new " + std::to_string(i),
                           .font_size = 14.f + i,
                           .color = Color::black(),
                           .box = {5.f + 18 * i, 5, 60, 80}});
  Image packed = Draw(*packing, last);
  packing.reset();
  Image alone = Draw(*Renderer(false), last);
  PackCompare diff = ComparePacked(packed, alone);
  EXPECT_EQ(diff.largest, 0);
}

}  // namespace
}  // namespace engine
