#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrameSeconds = 0.0166;

// 500 sprites from one atlas and 100 texts, ten of which change every frame (counters).
void fill_frame(DrawList& list, const Texture& atlas, std::int64_t frame) {
  list.clear();
  for (int i = 0; i < 500; ++i) {
    Sprite s = Sprite::create(atlas, {float((i % 4) * 64), 0, 64, 64});
    Vector2 pos{float((i * 37) % kWidth), float((i * 53) % kHeight)};
    list.add_sprite(s, pos, {48, 48}, float((i * 7 + frame) % 360), Color{1, 1, 1, 0.9f}, i % 2 == 0);
  }
  for (int i = 0; i < 100; ++i) {
    TextItem t;
    t.text = i < 10 ? std::to_string(frame * 10 + i) + " coins" : "Label <color=#FFD700>" + std::to_string(i) + "</color>";
    t.font_size = 20;
    t.color = Color::white();
    t.box = {float((i % 5) * 100), float((i / 5) * 45), 100, 40};
    t.align = TextAlign::Center;
    list.add_text(std::move(t));
  }
}

Texture make_atlas() {
  Image img(256, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x)
      img.set_pixel(x, y, {std::uint8_t(x), std::uint8_t(y * 4), std::uint8_t(255 - x), std::uint8_t((x + y) % 2 ? 255 : 200)});
  return Texture::from_image(std::move(img));
}

void run(benchmark::State& state, IRenderer& renderer) {
  Texture atlas = make_atlas();
  DrawList list;
  list.reserve(700);
  std::int64_t frame = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    fill_frame(list, atlas, frame++);
    renderer.begin_frame(kWidth, kHeight, Color::black());
    renderer.submit(list);
    renderer.end_frame();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Share of a 60 Hz frame one frame of drawing takes (1 = the whole frame).
  state.counters["frame_share"] = seconds / double(std::max<std::int64_t>(state.iterations(), 1)) / kFrameSeconds;
}

void BM_Frame500Sprites100Texts_OffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Log::set_echo(false);
  auto window = SdlWindow::create({.width = kWidth, .height = kHeight, .hidden = true});
  std::unique_ptr<SdlRenderer> renderer = window ? SdlRenderer::create(*window) : nullptr;
  Log::set_echo(true);
  if (!renderer) {
    state.SkipWithError("no renderer under the offscreen video driver");
    return;
  }
  state.SetLabel(renderer->backend_name());
  run(state, *renderer);
}
BENCHMARK(BM_Frame500Sprites100Texts_OffscreenWindow)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Frame500Sprites100Texts_Software(benchmark::State& state) {
  auto renderer = SdlRenderer::create_offscreen(kWidth, kHeight);
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  state.SetLabel(renderer->backend_name());
  run(state, *renderer);
}
BENCHMARK(BM_Frame500Sprites100Texts_Software)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
