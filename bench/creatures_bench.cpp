// The creatures on a full board. Five regions of the current planet hold 16 saved creatures each and region 0's 16
// are in play: they wander, squash, pop coins and keep their drawing orders.
// - BM_LogicFrameWithAFullBoard: one headless frame (fixed steps, tweens, behaviours, the economy tick) as a share
//   of a 60 Hz frame (16.6 ms); target_ratio = frame_share / 1 %: at most 1 when it holds.
// - BM_AnHourOfGameHeadless: an hour of game time played headless against the real time it took;
//   target_ratio = 1800 / speed-up: at most 1 when the hour plays at least 1800 times faster than real time.
// - BM_AnHourOfGameHeadlessWithHelpers: the same hour with the magnet, the mutagen and the auto-burst bought and
//   on; whenever a flask waits, the first creature in play becomes a mutant, as a player's tap would make it.
// The board runs alone, without the main scene and its autosave, on an in-memory store: the label says so.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "SavesSince.h"
#include "app/wiring/GameLayers.h"
#include "board/BoardScene.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "board/MergeCloudObjectsPool.h"
#include "board/MoneyObjectsPool.h"
#include "board/Mutagen.h"
#include "board/MutagenController.h"
#include "board/SparkObjectPool.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "screens/hud/AutoBurstBubbleController.h"
#include "screens/hud/MagnetController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kBudgetShare = 0.01;
constexpr double kHour = 3600;
constexpr double kWantedSpeedUp = 1800;
constexpr const char* kBoard = "planet 0 with 80 creatures, the board alone";

std::string Measured(const SavesSince& saves, const char* more = "") {
  std::string label = kBoard;
  label.append(", ").append(std::to_string(saves.Count())).append(" saves (in memory)").append(more);
  return label;
}

using Clock = std::chrono::steady_clock;

// The player's data with a full planet 0, and the board built on it with its pools: region 0's creatures in play.
class FullBoard {
 public:
  FullBoard() : folder(std::filesystem::temp_directory_path() / "glimmora-creatures-bench") {
    engine::Log::set_echo(false);
    engine::ProcessState::reset_all();
    app::ConnectGameLayers();
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Platform::set_data_folder(folder);
    headless = std::make_unique<engine::HeadlessApp>();
    PlayerData::LoadSaves();
    PlayerData::Init();
    TimeController::Instance().HardSetSyncTime(1000);
    if (!PlayerData::DataPlanets || !PlayerData::DataPlanets->GetCurrentPlanet()) return;
    PlanetItemWrapper& planet = *PlayerData::DataPlanets->GetCurrentPlanet();
    planet.PlanetProgressData->CreatureIsAppeared(23);
    auto& field = planet.GetData().PlanetResourceData.Cretures;
    for (int region = 0; region < 5; ++region)
      for (int i = 0; i < 16; ++i) {
        const float x = -2.f + static_cast<float>(i % 4) * 1.3f, y = -2.f + static_cast<float>(i / 4) * 1.3f;
        field.push_back(std::make_shared<CreatureItem>(region == 4 ? 23 : region * 6 + i % 6, region,
                                                       std::make_shared<MyVector3>(x, y, 0.f)));
      }
    game = BoardScene::Build();
    game->moneyObjectsPool->Init();
    game->mergeCloudObjectsPool->Init();
    game->sparkObjectPool->Init();
    headless->step();
  }
  ~FullBoard() {
    engine::ProcessState::reset_all();
    headless.reset();
    engine::Platform::reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  bool Ready() const {
    return game && GameController::Instance() && game->catController &&
           game->catController->GetAllActiveCats().size() == 16;
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::HeadlessApp> headless;
  GameController* game = nullptr;
};

void BM_LogicFrameWithAFullBoard(benchmark::State& state) {
  FullBoard board;
  if (!board.Ready()) {
    state.SkipWithError("the full board did not start");
    return;
  }
  // Past the first updates, so every creature is wandering.
  board.headless->run_seconds(5);
  double seconds = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    board.headless->step();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++frames;
  }
  const double share = frames > 0 ? seconds / frames / kFrameSeconds : 0;
  state.counters["frame_share"] = share;
  state.counters["target_ratio"] = share / kBudgetShare;
  state.SetLabel(kBoard);
}
BENCHMARK(BM_LogicFrameWithAFullBoard)->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_AnHourOfGameHeadless(benchmark::State& state) {
  double speedUp = 0;
  for (auto _ : state) {
    FullBoard board;
    if (!board.Ready()) {
      state.SkipWithError("the full board did not start");
      return;
    }
    const SavesSince saves;
    const auto start = Clock::now();
    board.headless->run_seconds(kHour);
    const double real = std::chrono::duration<double>(Clock::now() - start).count();
    speedUp = real > 0 ? kHour / real : 0;
    state.SetLabel(Measured(saves));
  }
  state.counters["speed_up"] = speedUp;
  state.counters["target_ratio"] = speedUp > 0 ? kWantedSpeedUp / speedUp : 0;
}
BENCHMARK(BM_AnHourOfGameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The three helpers bought and switched on, built as the main scene builds them.
void AddHelpers(FullBoard& board) {
  PlanetItemWrapper& planet = *PlayerData::DataPlanets->GetCurrentPlanet();
  for (TypeImprovement type : {TypeImprovement::Magnet, TypeImprovement::Mutagen, TypeImprovement::AutoBurstBubble})
    planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(type)->SetAsBought();
  AutoBurstBubbleController::Build(*board.game);
  MagnetController::Build(*board.game);
  board.headless->step();
}

// A waiting flask is given to the first creature in play.
void UseWaitingFlask(FullBoard& board) {
  MutagenController* mutagen = MutagenController::Current();
  if (!mutagen || !mutagen->mutagenObject || !mutagen->mutagenObject->IsUsable()) return;
  const auto cats = board.game->catController->GetAllActiveCats();
  if (!cats.empty()) mutagen->CreatureBecameMutant(cats.front());
}

void BM_AnHourOfGameHeadlessWithHelpers(benchmark::State& state) {
  constexpr double kSlice = 10;
  double speedUp = 0;
  for (auto _ : state) {
    FullBoard board;
    if (!board.Ready()) {
      state.SkipWithError("the full board did not start");
      return;
    }
    AddHelpers(board);
    const SavesSince saves;
    const auto start = Clock::now();
    for (double played = 0; played < kHour; played += kSlice) {
      board.headless->run_seconds(kSlice);
      UseWaitingFlask(board);
    }
    const double real = std::chrono::duration<double>(Clock::now() - start).count();
    speedUp = real > 0 ? kHour / real : 0;
    state.counters["magnet_merges"] = PlayerData::DataStatistic->GetData().ValueOfMagnetMerges;
    state.SetLabel(Measured(saves, ", the helpers on"));
  }
  state.counters["speed_up"] = speedUp;
  state.counters["target_ratio"] = speedUp > 0 ? kWantedSpeedUp / speedUp : 0;
}
BENCHMARK(BM_AnHourOfGameHeadlessWithHelpers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
