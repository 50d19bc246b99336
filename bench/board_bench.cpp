// One tick of the board's game controller over 10 planets whose five regions are all full, every tick a payout
// second (the frame that pays is the dearest): the income of all ten planets, the capsule timer of the current one
// and the region bubbles of every planet. frame_share is one tick as a share of a 60 Hz frame (16.6 ms);
// target_ratio = frame_share / 1 %, the tick's part of the full board's budget: at most 1 when it holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "TenFullPlanets.h"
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

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kBudgetShare = 0.01;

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
    FillTenFullPlanets();
    if (PlayerData::DataPlanets->GetNumberOfPlanets() != kFullPlanets || !GameController::Instance()) {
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
    state.SetLabel("ten full planets, the controller's tick alone, no save");
    engine::ProcessState::reset_all();
  }
  engine::Platform::reset();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_BoardTickOverTenFullPlanets)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
