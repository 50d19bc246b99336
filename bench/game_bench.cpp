// The whole game headless, as `glimmora --headless --data-dir DIR --run-for N` plays it: the real start-up scenes,
// the frame wiring of the executable and the main scene of a new player's plain board, at 60 frames a second of
// game time, the autosave writing the player's file in the data folder as it goes. x_real_time is how many seconds
// of game time pass per second of wall time; target_ratio = 3000 / x_real_time (at most 1 when the target holds; a
// full board must still clear 1800x). x_cpu_time is the same per second of the process's CPU time, steadier than
// the wall clock on a busy machine. saves_per_game_h is how many saves were written per hour of game time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "BenchGame.h"
#include "SavesSince.h"

namespace {

constexpr double kTarget = 3000;
constexpr double kGameSecondsPerIteration = 60;

void BM_HeadlessGameAgainstRealTime(benchmark::State& state) {
  BenchGame game("game-bench");
  game.StartServices();
  {
    app::DisplayReset display_reset;
    engine::HeadlessApp app;
    app::wire_headless(app.app(), nullptr);  // as the executable: no screenshot, no frame drawn
    app.boot(FirstSceneName());
    // The start-up scenes take a few seconds of game time; the board runs from the main scene on.
    if (!BenchGame::ReachMain(app)) {
      state.SkipWithError("the main scene never opened");
      app.shutdown();
      engine::Services::stop();
      return;
    }

    using Clock = std::chrono::steady_clock;
    double wall = 0, cpu = 0, played = 0;
    const SavesSince saves;
    for (auto _ : state) {
      const auto start = Clock::now();
      const std::clock_t cpu_start = std::clock();
      app.run_seconds(kGameSecondsPerIteration);
      cpu += double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
      wall += std::chrono::duration<double>(Clock::now() - start).count();
      played += kGameSecondsPerIteration;
    }
    const double ratio = wall > 0 ? played / wall : 0;
    state.counters["x_real_time"] = ratio;
    state.counters["x_cpu_time"] = cpu > 0 ? played / cpu : 0;
    state.counters["target_ratio"] = ratio > 0 ? kTarget / ratio : 0;
    state.counters["frames"] = double(app.frames_run());
    state.counters["saves_per_game_h"] = played > 0 ? saves.Count() * 3600 / played : 0;
    state.SetLabel(BenchGame::Measured("plain board", saves.Count()));
    if (!game.SaveOnDisk()) state.SkipWithError("no save reached the data folder");
    BenchGame::Leave(app.app());
    app.shutdown();
  }
  engine::Services::stop();
}
BENCHMARK(BM_HeadlessGameAgainstRealTime)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
