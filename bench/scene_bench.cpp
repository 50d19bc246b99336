#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/render/Display.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SortingGroup.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"

namespace {

using namespace engine;

// A board-like scene: 500 sprites in 50 groups of ten (items with their shadows and
// badges), orders from their height as the board sets them, and 100 world texts.
void build_scene() {
  SortingLayers::add("game");
  SortingLayers::add("ui");
  GameObject* cam = GameObject::create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<Camera>();
  Sprite sprite = Sprite::create(Texture::from_image(Image(64, 64, Rgba8{255, 255, 255, 255})));
  for (int g = 0; g < 50; ++g) {
    GameObject* holder = GameObject::create("item");
    float y = float(g % 10) - 5;
    holder->transform().set_position({float(g / 10) - 2.5f, y, 0});
    if (g % 5 == 0) holder->add_component<SortingGroup>()->set_sorting_order(20000 - int(y * 1000));
    for (int i = 0; i < 10; ++i) {
      GameObject* part = GameObject::create("part", &holder->transform());
      auto* r = part->add_component<SpriteRenderer>(sprite);
      r->set_sorting_layer("game");
      r->set_sorting_order(20000 + i - int(y * 1000));
    }
  }
  for (int t = 0; t < 100; ++t) {
    GameObject* label = GameObject::create("label");
    label->transform().set_position({float(t % 5) - 2, float(t / 5) * 0.4f - 4, 0});
    auto* text = label->add_component<TextMesh>("Level <color=#FFD700>" + std::to_string(t) + "</color>");
    text->set_sorting_layer("ui");
  }
}

// `kept`: the sorted draw order kept while the scene stands, as a frame has it; otherwise gathered and sorted anew
// for every build.
void BuildDrawList(benchmark::State& state, bool kept) {
  Log::set_echo(false);
  HeadlessApp app;
  build_scene();
  app.step();
  RenderSystem::set_keep_draw_order(kept);
  DrawList list;
  for (auto _ : state) {
    list.clear();
    RenderSystem::build(list, Display::screen_size());
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["items"] = double(list.size());
  RenderSystem::set_keep_draw_order(true);
  SortingLayers::reset();
}

void BM_BuildDrawList500Sprites100Texts(benchmark::State& state) { BuildDrawList(state, true); }
BENCHMARK(BM_BuildDrawList500Sprites100Texts)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList500Sprites100TextsOrderGatheredEachTime(benchmark::State& state) { BuildDrawList(state, false); }
BENCHMARK(BM_BuildDrawList500Sprites100TextsOrderGatheredEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace
