// The render budget with the game's real art: a region background, 500 sprites of the shipped creature,
// board and HUD pictures and 100 texts, as a share of a 60 Hz frame (target: at most 0.1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrameSeconds = 0.0166;

// What one planet's screen draws from: its race's creatures, the board objects, effects and HUD icons,
// as path textures the renderer loads itself.
std::vector<Texture> real_textures() {
  std::vector<Texture> textures;
  const fs::path root = Resources::root();
  std::vector<std::string> files;
  for (const char* folder : {"bundles/creatures-simple", "board", "effects", "ui/icons", "ui/currency"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.path().extension() == ".png") files.push_back(entry.path().lexically_relative(root).generic_string());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) textures.push_back(Texture::from_path(f));
  return textures;
}

void fill_frame(DrawList& list, const Texture& background, const std::vector<Texture>& art, std::int64_t frame) {
  list.clear();
  list.add_sprite(Sprite::create(background), {kWidth / 2.f, kHeight / 2.f}, {float(kWidth), float(kHeight)}, 0,
                  Color::white(), false);
  for (int i = 0; i < 500; ++i) {
    const Texture& t = art[static_cast<std::size_t>(i * 7) % art.size()];
    Vector2 pos{float((i * 37 + frame) % kWidth), float((i * 53) % kHeight)};
    float size = 64 + float((i * 13) % 64);
    list.add_sprite(Sprite::create(t), pos, {size, size}, 0, Color::white(), i % 2 == 0);
  }
  for (int i = 0; i < 100; ++i) {
    TextItem t;
    t.text = i < 10 ? std::to_string(frame * 10 + i) + " coins" : "+" + std::to_string(i * 17);
    t.font_size = 22;
    t.color = Color::white();
    t.box = {float((i % 5) * 100), float((i / 5) * 45), 100, 40};
    t.align = TextAlign::Center;
    list.add_text(std::move(t));
  }
}

void run(benchmark::State& state, IRenderer& renderer) {
  const auto art = real_textures();
  if (art.empty()) {
    state.SkipWithError("no art under the assets folder");
    return;
  }
  const Texture background = Texture::from_path("bundles/planets/planet-0/region-1.png");
  DrawList list;
  list.reserve(700);
  std::int64_t frame = 0;
  // The first frame loads every texture; the budget is for the frames after it.
  fill_frame(list, background, art, frame++);
  renderer.begin_frame(kWidth, kHeight, Color::black());
  renderer.submit(list);
  renderer.end_frame();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    fill_frame(list, background, art, frame++);
    renderer.begin_frame(kWidth, kHeight, Color::black());
    renderer.submit(list);
    renderer.end_frame();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["textures"] = double(art.size());
  // Share of a 60 Hz frame one frame of drawing takes (1 = the whole frame).
  state.counters["frame_share"] = seconds / double(std::max<std::int64_t>(state.iterations(), 1)) / kFrameSeconds;
}

SdlRendererOptions options() {
  SdlRendererOptions o;
  o.assets_root = Resources::root().string();
  return o;
}

void BM_RealArt500Sprites100Texts_OffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Log::set_echo(false);
  auto window = SdlWindow::create({.width = kWidth, .height = kHeight, .hidden = true});
  std::unique_ptr<SdlRenderer> renderer = window ? SdlRenderer::create(*window, options()) : nullptr;
  Log::set_echo(true);
  if (!renderer) {
    state.SkipWithError("no renderer under the offscreen video driver");
    return;
  }
  state.SetLabel(renderer->backend_name());
  run(state, *renderer);
}
BENCHMARK(BM_RealArt500Sprites100Texts_OffscreenWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RealArt500Sprites100Texts_Software(benchmark::State& state) {
  auto renderer = SdlRenderer::create_offscreen(kWidth, kHeight, options());
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  state.SetLabel(renderer->backend_name());
  run(state, *renderer);
}
BENCHMARK(BM_RealArt500Sprites100Texts_Software)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
