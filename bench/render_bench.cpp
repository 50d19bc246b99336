/*
 * Times drawing a frame of 500 sprites and 100 texts, through a hidden window's renderer and
 * through the software one. Three scenes supply the sprites: a generated atlas, the shipped
 * pictures as separate textures, and the same pictures packed into one texture. For each
 * benchmark, frame makes the renderer, builds the scene and hands both to run, which draws one
 * untimed frame and then refills and submits the draw list in each iteration. A renderer that
 * cannot be made, or a scene without art, skips the benchmark with an error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrameSeconds = 0.0166;

// Lays the texts out in 5 columns and 20 rows. The first ten contain the frame number, so their
// strings differ from frame to frame: frame 3 with i = 4 gives "34 coins". The other 90 stay the
// same and carry a color tag.
void add_texts(DrawList& list, std::int64_t frame) {
  for (int i = 0; i < 100; ++i) {
    TextItem t;
    t.text =
        i < 10 ? std::to_string(frame * 10 + i) + " coins" : "Label <color=#FFD700>" + std::to_string(i) + "</color>";
    t.font_size = 20;
    t.color = Color::white();
    t.box = {float((i % 5) * 100), float((i / 5) * 45), 100, 40};
    t.align = TextAlign::Center;
    list.add_text(std::move(t));
  }
}

// 500 sprites from one atlas and 100 texts, ten of which change every frame (counters).
class AtlasScene {
 public:
  AtlasScene() {
    Image img(256, 64);
    // Alpha alternates between 255 and 200 from pixel to pixel, so the sprites are not fully
    // opaque.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 256; ++x)
        img.set_pixel(
            x, y, {std::uint8_t(x), std::uint8_t(y * 4), std::uint8_t(255 - x), std::uint8_t((x + y) % 2 ? 255 : 200)});
    atlas_ = Texture::from_image(std::move(img));
  }
  void fill(DrawList& list, std::int64_t frame) const {
    list.clear();
    for (int i = 0; i < 500; ++i) {
      Sprite s = Sprite::create(atlas_, {float((i % 4) * 64), 0, 64, 64});
      // 37 shares no factor with the width of 540, so the 500 sprites all get different x
      // positions. For i = 20 the position is 740 % 540 = 200 and 1060 % 960 = 100.
      Vector2 pos{float((i * 37) % kWidth), float((i * 53) % kHeight)};
      list.add_sprite(s, pos, {48, 48}, float((i * 7 + frame) % 360), Color{1, 1, 1, 0.9f}, i % 2 == 0);
    }
    add_texts(list, frame);
  }

 private:
  Texture atlas_;
};

// The same budget with the shipped art: a region background and 500 sprites of what one planet's screen
// draws from (its race's creatures, board objects, effects, HUD icons), as files the renderer loads itself.
class RealArtScene {
 public:
  RealArtScene() : background_(Texture::from_path("bundles/planets/planet-0/region-1.png")) {
    const fs::path root = Resources::root();
    std::vector<std::string> files;
    for (const char* folder : {"bundles/creatures-simple", "board", "effects", "ui/icons", "ui/currency"})
      for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".png") files.push_back(entry.path().lexically_relative(root).generic_string());
    // Directory iteration has no specified order; sorting gives the same picture to the same
    // sprite on every run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) art_.push_back(Texture::from_path(f));
  }
  // Has to be checked before fill, which takes a remainder by the number of pictures.
  bool empty() const { return art_.empty(); }
  void fill(DrawList& list, std::int64_t frame) const {
    list.clear();
    list.add_sprite(Sprite::create(background_), {kWidth / 2.f, kHeight / 2.f}, {float(kWidth), float(kHeight)}, 0,
                    Color::white(), false);
    for (int i = 0; i < 500; ++i) {
      // Strides of 7 keep neighbouring sprites on different pictures when there are several: with
      // 100 pictures, i = 15 takes number 5.
      const Texture& t = art_[static_cast<std::size_t>(i * 7) % art_.size()];
      Vector2 pos{float((i * 37 + frame) % kWidth), float((i * 53) % kHeight)};
      float size = 64 + float((i * 13) % 64);
      list.add_sprite(Sprite::create(t), pos, {size, size}, 0, Color::white(), i % 2 == 0);
    }
    add_texts(list, frame);
  }

 private:
  Texture background_;
  std::vector<Texture> art_;
};

// The same frame with the same art packed into one atlas texture (shelves of a 2048-pixel row), each sprite a
// sub-rectangle of it: what packing the shipped art per bundle would give.
class RealArtAtlasScene {
 public:
  // Packs the pictures left to right in file order. A shelf is as tall as its tallest picture, and
  // rects_ records where each one landed, in atlas pixels.
  RealArtAtlasScene() : background_(Texture::from_path("bundles/planets/planet-0/region-1.png")) {
    const fs::path root = Resources::root();
    std::vector<fs::path> files;
    for (const char* folder : {"bundles/creatures-simple", "board", "effects", "ui/icons", "ui/currency"})
      for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    constexpr int kSide = 2048;
    Image atlas(kSide, kSide);
    int x = 0, y = 0, shelf = 0;
    for (const auto& f : files) {
      auto image = SdlImageCodec::load_png(f.string());
      if (!image) continue;
      // A picture that would cross the right edge opens a new shelf: at x = 2000 a width of 100
      // does not fit in 2048, so x returns to 0 and y moves down by the shelf's height.
      if (x + image->width() > kSide) {
        x = 0;
        y += shelf;
        shelf = 0;
      }
      // Packing ends at the first picture that does not fit below, so the files after it are left
      // out and rects_ can be shorter than the file list.
      if (y + image->height() > kSide) break;
      // Copied row by row because the two images differ in row length; a pixel takes four bytes,
      // hence the factor 4 on both sides.
      for (int row = 0; row < image->height(); ++row)
        std::copy_n(image->bytes().begin() + std::ptrdiff_t(row) * image->width() * 4, image->width() * 4,
                    atlas.bytes().begin() + (std::ptrdiff_t(y + row) * kSide + x) * 4);
      rects_.push_back({float(x), float(y), float(image->width()), float(image->height())});
      x += image->width();
      shelf = std::max(shelf, image->height());
    }
    atlas_ = Texture::from_image(std::move(atlas));
  }
  bool empty() const { return rects_.empty(); }
  void fill(DrawList& list, std::int64_t frame) const {
    list.clear();
    list.add_sprite(Sprite::create(background_), {kWidth / 2.f, kHeight / 2.f}, {float(kWidth), float(kHeight)}, 0,
                    Color::white(), false);
    // Positions and sizes follow the same formulas as in RealArtScene::fill, so what changes is
    // the source of the pictures.
    for (int i = 0; i < 500; ++i) {
      const Rect& r = rects_[static_cast<std::size_t>(i * 7) % rects_.size()];
      Vector2 pos{float((i * 37 + frame) % kWidth), float((i * 53) % kHeight)};
      float size = 64 + float((i * 13) % 64);
      list.add_sprite(Sprite::create(atlas_, r), pos, {size, size}, 0, Color::white(), i % 2 == 0);
    }
    add_texts(list, frame);
  }

 private:
  Texture background_;
  Texture atlas_;
  std::vector<Rect> rects_;
};

template <class Scene>
void run(benchmark::State& state, IRenderer& renderer, const Scene& scene) {
  DrawList list;
  // Room for the largest scene, 1 background + 500 sprites + 100 texts = 601 items, so the list
  // need not grow while timed.
  list.reserve(700);
  std::int64_t frame = 0;
  // The first frame loads the textures; the budget is for the frames after it.
  scene.fill(list, frame++);
  renderer.begin_frame(kWidth, kHeight, Color::black());
  renderer.submit(list);
  renderer.end_frame();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Refilling the list is inside the loop, so the figure covers building the frame as well as
    // drawing it.
    scene.fill(list, frame++);
    renderer.begin_frame(kWidth, kHeight, Color::black());
    renderer.submit(list);
    renderer.end_frame();
  }
  // Taken by its own clock around the whole loop. For example, 2 s over 1000 iterations is 2 ms a
  // frame, a share of about 0.12.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Share of a 60 Hz frame one frame of drawing takes (1 = the whole frame).
  state.counters["frame_share"] = seconds / double(std::max<std::int64_t>(state.iterations(), 1)) / kFrameSeconds;
}

SdlRendererOptions options() {
  SdlRendererOptions o;
  o.assets_root = Resources::root().string();
  return o;
}

// A renderer of each kind: a hidden window under the offscreen video driver, or the software one.
std::unique_ptr<SdlRenderer> make_renderer(benchmark::State& state, bool window_renderer,
                                           std::unique_ptr<SdlWindow>& window) {
  std::unique_ptr<SdlRenderer> renderer;
  if (window_renderer) {
    // Must be set before the window is created, since SDL picks its video driver when the video
    // subsystem starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::set_echo(false);
    window = SdlWindow::create({.width = kWidth, .height = kHeight, .hidden = true});
    renderer = window ? SdlRenderer::create(*window, options()) : nullptr;
    Log::set_echo(true);
  } else {
    renderer = SdlRenderer::create_offscreen(kWidth, kHeight, options());
  }
  // On failure the benchmark is marked as skipped here and null is returned, so the caller only
  // has to leave.
  if (!renderer)
    state.SkipWithError(window_renderer ? "no renderer under the offscreen video driver" : "no software renderer");
  else
    state.SetLabel(renderer->backend_name());
  return renderer;
}

template <class Scene>
void frame(benchmark::State& state, bool window_renderer) {
  // Declared before the renderer so that it is destroyed after it; the renderer is created on this
  // window and must not outlive it. In the software case it stays null.
  std::unique_ptr<SdlWindow> window;
  auto renderer = make_renderer(state, window_renderer, window);
  if (!renderer) return;
  Scene scene;
  // AtlasScene has no empty(), so the check is compiled only for the two scenes that read files.
  if constexpr (std::is_same_v<Scene, RealArtScene> || std::is_same_v<Scene, RealArtAtlasScene>) {
    if (scene.empty()) {
      state.SkipWithError("no art under the assets folder");
      return;
    }
  }
  run(state, *renderer, scene);
}

void BM_Frame500Sprites100Texts_OffscreenWindow(benchmark::State& state) { frame<AtlasScene>(state, true); }
// Real time is used so that drawing work done outside the calling thread, or spent waiting, counts
// too.
BENCHMARK(BM_Frame500Sprites100Texts_OffscreenWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Frame500Sprites100Texts_Software(benchmark::State& state) { frame<AtlasScene>(state, false); }
BENCHMARK(BM_Frame500Sprites100Texts_Software)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RealArt500Sprites100Texts_OffscreenWindow(benchmark::State& state) { frame<RealArtScene>(state, true); }
BENCHMARK(BM_RealArt500Sprites100Texts_OffscreenWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RealArt500Sprites100Texts_Software(benchmark::State& state) { frame<RealArtScene>(state, false); }
BENCHMARK(BM_RealArt500Sprites100Texts_Software)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RealArtAtlas500Sprites100Texts_OffscreenWindow(benchmark::State& state) {
  frame<RealArtAtlasScene>(state, true);
}
BENCHMARK(BM_RealArtAtlas500Sprites100Texts_OffscreenWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RealArtAtlas500Sprites100Texts_Software(benchmark::State& state) { frame<RealArtAtlasScene>(state, false); }
BENCHMARK(BM_RealArtAtlas500Sprites100Texts_Software)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
