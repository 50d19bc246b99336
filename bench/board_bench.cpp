// One tick of the board's game controller over 10 planets whose five regions are all full, every tick a payout
// second (the frame that pays is the dearest): the income of all ten planets, the capsule timer of the current one
// and the region bubbles of every planet. frame_share is one tick as a share of a 60 Hz frame (16.6 ms);
// target_ratio = frame_share / 1 %, the tick's part of the full board's budget: at most 1 when it holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/wiring/GameLayers.h"
#include "board/BoardScene.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

constexpr int kPlanets = 10;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kBudgetShare = 0.01;

void FillBoards() {
  for (int id = 1; id < kPlanets; ++id)
    if (!PlayerData::DataPlanets->IsPlanetCreated(id)) PlayerData::DataPlanets->CreatePlanet(id);
  for (int index = 0; index < kPlanets; ++index) {
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanetByIndex(index);
    auto& field = planet->GetData().PlanetResourceData;
    for (int region = 0; region < 5; ++region)
      for (int i = 0; i < 16; ++i)
        field.Cretures.push_back(
            std::make_shared<CreatureItem>(region * 6 + i % 6, region, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
    // Regions 1 to 3 bubble, so their recharge is looked at on every tick.
    auto& progress = planet->GetData().PlanetProgressData;
    while (progress.OpenedRegions.size() < 5) progress.OpenedRegions.push_back(std::make_shared<RegionInfo>());
    for (TypeImprovement kind :
         {TypeImprovement::CapsuleRegion2, TypeImprovement::CapsuleRegion3, TypeImprovement::CapsuleRegion4})
      planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(kind)->SetAsBought();
  }
  PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
}

void BM_BoardTickOverTenFullPlanets(benchmark::State& state) {
  engine::Log::set_echo(false);
  engine::ProcessState::reset_all();
  app::ConnectGameLayers();
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
  const auto folder = std::filesystem::temp_directory_path() / "glimmora-board-bench";
  engine::Platform::set_data_folder(folder);
  {
    engine::HeadlessApp app;
    PlayerData::LoadSaves();
    PlayerData::Init();
    TimeController::Instance().HardSetSyncTime(1000);
    GameController* game = BoardScene::Build();
    app.step();
    if (!PlayerData::IsInited() || !PlayerData::DataPlanets) {
      state.SkipWithError("the player data did not start");
      return;
    }
    FillBoards();
    if (PlayerData::DataPlanets->GetNumberOfPlanets() != kPlanets || !GameController::Instance()) {
      state.SkipWithError("the ten boards are not there");
      return;
    }
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    std::int64_t ticks = 0;
    for (auto _ : state) {
      engine::Time::state().delta_time = 1;  // every tick pays
      const auto start = Clock::now();
      game->OnUpdateTimeController();
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      ++ticks;
    }
    const double share = ticks > 0 ? seconds / ticks / kFrameSeconds : 0;
    state.counters["frame_share"] = share;
    state.counters["target_ratio"] = share / kBudgetShare;
    engine::ProcessState::reset_all();
  }
  engine::Platform::reset();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_BoardTickOverTenFullPlanets)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
