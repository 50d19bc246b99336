// The whole game headless, as `glimmora --headless --run-for N` runs it: the real start-up scenes, the frame wiring
// of the executable and the main scene of today's board, at 60 frames a second of game time. x_real_time is how
// many seconds of game time pass per second of wall time; target_ratio = 3000 / x_real_time (at most 1 when the
// target holds; a full board must still clear 1800x). x_cpu_time is the same per second of
// the process's CPU time, steadier than the wall clock on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "app/FrameWiring.h"
#include "app/startup/GameScenes.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"

namespace {

constexpr double kTarget = 3000;
constexpr double kGameSecondsPerIteration = 60;

void BM_HeadlessGameAgainstRealTime(benchmark::State& state) {
  engine::Log::set_echo(false);
  engine::LaunchOptions options;
  options.headless = true;  // no data folder: saves stay in memory, as a plain headless run keeps them
  options.seed = 18;
  engine::LaunchOptions::current() = options;
  engine::Services::start(options, engine::Resources::root());
  RegisterGameScenes();
  {
    app::DisplayReset display_reset;
    engine::HeadlessApp app;
    app::wire_headless(app.app(), nullptr);  // as the executable: no screenshot, no frame drawn
    app.boot(FirstSceneName());
    // The start-up scenes take a few seconds of game time; the board runs from the main scene on.
    app.run_until([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, 60 * 60);
    if (engine::SceneManager::active_scene_name() != GameSceneNames::Main) {
      state.SkipWithError("the main scene never opened");
      return;
    }

    using Clock = std::chrono::steady_clock;
    double wall = 0, cpu = 0, game = 0;
    for (auto _ : state) {
      const auto start = Clock::now();
      const std::clock_t cpu_start = std::clock();
      app.run_seconds(kGameSecondsPerIteration);
      cpu += double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
      wall += std::chrono::duration<double>(Clock::now() - start).count();
      game += kGameSecondsPerIteration;
    }
    const double ratio = wall > 0 ? game / wall : 0;
    state.counters["x_real_time"] = ratio;
    state.counters["x_cpu_time"] = cpu > 0 ? game / cpu : 0;
    state.counters["target_ratio"] = ratio > 0 ? kTarget / ratio : 0;
    state.counters["frames"] = double(app.frames_run());
  }
  engine::Services::stop();
}
BENCHMARK(BM_HeadlessGameAgainstRealTime)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
