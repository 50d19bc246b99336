// The main scene as a player well on the way sees it: the whole bottom menu with its badges, the merge bar with
// a waiting level, the counters, the region row and a full first region of creatures, drawn by the software
// renderer the headless screenshots use. The render budget is a frame of 500 sprites and 100 texts (bench/
// render_bench holds it to a tenth of a 60 Hz frame on the target device); each iteration draws the scene's frame
// and a budget frame of the same pictures. target_ratio = scene time / budget time (medians; at most 1 while the
// HUD stays inside the budget, whatever the machine's speed). sprites and texts are what the scene drew;
// frame_share is the scene's part of a 60 Hz frame on this machine. The label names the board and the renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Medians.h"
#include "app/FrameWiring.h"
#include "app/startup/GameScenes.h"
#include "board/CreateGameItemsLogic.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/Config.h"
#include "engine/services/Services.h"
#include "screens/GuiController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kCreaturesInRegion = 15;
constexpr int kBudgetSprites = 500;
constexpr int kBudgetTexts = 100;

// The budget frame: 500 sprites of the pictures the scene drew and 100 short texts.
engine::DrawList BudgetFrame(const engine::DrawList& scene, engine::Vector2 size) {
  std::vector<engine::Texture> pictures;
  for (const engine::QuadItem* quad : scene.all_of<engine::QuadItem>())
    if (quad->texture.valid()) pictures.push_back(quad->texture);
  engine::DrawList budget;
  if (pictures.empty()) return budget;
  for (int i = 0; i < kBudgetSprites; ++i) {
    engine::QuadItem quad;
    quad.texture = pictures[static_cast<std::size_t>(i) % pictures.size()];
    quad.center = {float((i * 37) % int(size.x)), float((i * 53) % int(size.y))};
    quad.size = {64.f + float((i * 13) % 64), 64.f + float((i * 13) % 64)};
    budget.add(quad);
  }
  for (int i = 0; i < kBudgetTexts; ++i) {
    engine::TextItem text;
    text.text = std::to_string(i * 1234) + " coins";
    text.font_size = 20;
    text.box = {float((i % 5) * 100), float((i / 5) * 45), 100, 40};
    budget.add_text(std::move(text));
  }
  return budget;
}

// Twelve creatures opened (two regions), the shops and the map seen once, a level waiting on the merge bar, and
// fifteen creatures with a capsule on the first region's board.
void ProgressedPlayer() {
  PlanetItemWrapper& planet = *PlayerData::DataPlanets->GetCurrentPlanet();
  PlanetProgressDataWrapper& progress = *planet.PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  PlayerData::DataStatistic->SetCountChangeRegions(3);
  PlayerData::DataProgress->SetSeenSpaceMapButton();
  while (planet.PlanetLevelData->IsRewardGotten()) planet.PlanetLevelData->AddMerge();
  if (CreateGameItemsLogic* items = GameController::Instance()->GetCreateGameItemsLogic())
    for (int i = 0; i < kCreaturesInRegion; ++i)
      items->CreateCat(i % 6, CreateGameItemsLogic::FreePosition(), false, false, planet.GetIdPlanet());
  GuiController::Instance()->Refresh(true);
}

void BM_MainSceneWithTheFullHud(benchmark::State& state) {
  engine::Log::set_echo(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::LaunchOptions options;
  options.headless = true;
  options.seed = 23;
  engine::LaunchOptions::current() = options;
  engine::Services::start(options, engine::Resources::root());
  // A player well on the way is done with the first minutes' lessons and comics.
  engine::Config::instance().set_builtin(FirstMinutesSetting, "off");
  RegisterGameScenes();
  {
    app::DisplayReset display_reset;
    engine::HeadlessApp app;
    const engine::Vector2 size = engine::Display::screen_size();
    engine::SdlRendererOptions drawing;
    drawing.assets_root = engine::Resources::root().string();
    auto renderer = engine::SdlRenderer::create_offscreen(int(size.x), int(size.y), drawing);
    if (!renderer) {
      state.SkipWithError("no software renderer");
      return;
    }
    // The fonts lay the texts out as a drawn frame does; the timed frames are drawn below.
    engine::ScreenshotRenderer fonts(*renderer, [] { return false; });
    app::wire_headless(app.app(), &fonts);
    app.boot(FirstSceneName());
    app.run_until([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, 60 * 60);
    if (engine::SceneManager::active_scene_name() != GameSceneNames::Main) {
      state.SkipWithError("the main scene never opened");
      return;
    }
    ProgressedPlayer();
    app.run_seconds(2);

    engine::DrawList list;
    engine::RenderSystem::build(list, size);
    const engine::DrawList budget = BudgetFrame(list, size);
    auto draw = [&](const engine::DrawList& frame) {
      const auto start = benchtiming::Clock::now();
      renderer->begin_frame(int(size.x), int(size.y), engine::Color::black());
      renderer->submit(frame);
      renderer->end_frame();
      return benchtiming::Milliseconds(benchtiming::Clock::now() - start);
    };
    draw(budget);  // the first frame loads the pictures
    std::vector<double> sceneTimes, budgetTimes;
    for (auto _ : state) {
      app.step();
      const auto start = benchtiming::Clock::now();
      list.clear();
      engine::RenderSystem::build(list, size);
      const double building = benchtiming::Milliseconds(benchtiming::Clock::now() - start);
      sceneTimes.push_back(building + draw(list));
      budgetTimes.push_back(draw(budget));
    }
    const double scene = benchtiming::Median(sceneTimes);
    const double reference = benchtiming::Median(budgetTimes);
    state.counters["frame_share"] = scene / 1000 / kFrameSeconds;
    state.counters["target_ratio"] = reference > 0 ? scene / reference : 0;
    state.counters["sprites"] = double(list.all_of<engine::QuadItem>().size());
    state.counters["texts"] = double(list.all_of<engine::TextItem>().size());
    state.SetLabel("a progressed player's first region, " + renderer->backend_name() + " renderer");
  }
  engine::Services::stop();
}
BENCHMARK(BM_MainSceneWithTheFullHud)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
