// The game's frame as the executable plays it (the start-up scenes, the frame wiring, the main scene), on two
// boards, on a data folder of its own where the autosave writes the player's file (BenchGame). The fresh one is a
// new player's plain board ("FirstMinutes" off). The full one is ten planets with 16 creatures in every region and
// the raptors' world joined, made by the game's own code in a first run and saved, then played from that save. The
// label beside each figure names the board, the saves written while it was measured and the renderer that drew.
// - BM_HeadlessFreshBoard, BM_HeadlessFullBoardWithAWorld: headless as the executable runs it (the autosave written
//   on the writer's thread, every save in order), 60 frames a second of game time; x_real_time is game seconds per
//   second of wall time, the last saves' writing included; x_cpu_time per second of the process's CPU time (both
//   threads); target_ratio = 1800 (fresh) or 470 (full) / x_real_time: at most 1 when the figure holds;
//   saves_per_game_h the saves the writer wrote (one flush each) per hour of game time.
// - BM_WindowFrameOnTheFullBoard: the full board in a window under SDL's off-screen video driver, the frame clock
//   driven by hand so nothing waits for the display; median_ms is the main thread's median frame in its own CPU
//   time, longest_ms its longest, wall_median_ms and wall_longest_ms the same on the wall clock (waits for the
//   driver's threads included); save_longest_ms the longest frame that saved and save_ratio that over the median
//   (at most 2 when the save never stalls a frame); target_ratio = median / 1.5 ms; orders_sorted_per_frame how
//   often the draw order had to be gathered and sorted again (it is kept while the tree stands). The autosave is
//   written on a thread of its own, as in the game's window.
// The memory over ten hours is memory_bench's: a process of its own, so no peak of these shows in it.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "Medians.h"
#include "SavesSince.h"
#include "core/save/SaveWriter.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

constexpr double kFreshTarget = 1800;
constexpr double kFullTarget = 470;
constexpr double kFrameTargetMs = 1.5;
constexpr double kGameSecondsPerIteration = 60;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Game seconds per CPU and per wall second of the main scene, headless.
void Headless(benchmark::State& state, bool full, double target) {
  BenchGame game(full ? "frame-bench-full" : "frame-bench-fresh");
  if (full && !game.MakeFullBoard()) {
    state.SkipWithError("the full board with the world joined could not be made");
    return;
  }
  game.StartServices();
  SaveWriter::SetThreaded(true, SaveWriter::Order::EverySave);
  struct StopWriter {
    ~StopWriter() { SaveWriter::SetThreaded(false); }
  };
  {
    StopWriter stop_writer;
    app::DisplayReset display_reset;
    engine::HeadlessApp app;
    app::wire_headless(app.app(), nullptr);  // as the executable: no screenshot, no frame drawn
    app.boot(FirstSceneName());
    if (!BenchGame::ReachMain(app) || (full && !BenchGame::FullBoardIsUp())) {
      state.SkipWithError("the main scene never opened on the board asked for");
      app.shutdown();
      engine::Services::stop();
      return;
    }
    using Clock = std::chrono::steady_clock;
    double wall = 0, cpu = 0, played = 0;
    SaveWriter::Wait();
    const uint64_t writes_before = SaveWriter::Writes();
    for (auto _ : state) {
      const auto start = Clock::now();
      const std::clock_t cpu_start = std::clock();
      app.run_seconds(kGameSecondsPerIteration);
      cpu += double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
      wall += std::chrono::duration<double>(Clock::now() - start).count();
      played += kGameSecondsPerIteration;
    }
    {
      // The saves still queued belong to the game time played.
      const auto start = Clock::now();
      const std::clock_t cpu_start = std::clock();
      SaveWriter::Wait();
      cpu += double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
      wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const auto written = static_cast<uint32_t>(SaveWriter::Writes() - writes_before);
    const double per_wall = wall > 0 ? played / wall : 0;
    state.counters["x_cpu_time"] = cpu > 0 ? played / cpu : 0;
    state.counters["x_real_time"] = per_wall;
    state.counters["target_ratio"] = per_wall > 0 ? target / per_wall : 0;
    state.counters["saves_per_game_h"] = played > 0 ? written * 3600 / played : 0;
    state.SetLabel(BenchGame::Measured(full ? BenchGame::kFullBoard : "plain board", written));
    if (!game.SaveOnDisk()) state.SkipWithError("no save reached the data folder");
    BenchGame::Leave(app.app());
    app.shutdown();
  }
  engine::Services::stop();
}

void BM_HeadlessFreshBoard(benchmark::State& state) { Headless(state, false, kFreshTarget); }
BENCHMARK(BM_HeadlessFreshBoard)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_HeadlessFullBoardWithAWorld(benchmark::State& state) { Headless(state, true, kFullTarget); }
BENCHMARK(BM_HeadlessFullBoardWithAWorld)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_WindowFrameOnTheFullBoard(benchmark::State& state) {
  BenchGame game("frame-bench-window");
  if (!game.MakeFullBoard()) {
    state.SkipWithError("the full board with the world joined could not be made");
    return;
  }
  game.StartServices();
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The autosave is encrypted and written on a thread of its own, as in the game's window; the last save is
  // written before the store closes.
  SaveWriter::SetThreaded(true);
  struct StopWriter {
    ~StopWriter() { SaveWriter::SetThreaded(false); }
  };
  {
    StopWriter stop_writer;
    app::DisplayReset display_reset;
    double now = 0;
    engine::SdlBackendOptions options;
    options.renderer.assets_root = engine::Resources::root().string();
    options.audio = false;
    options.clock = [&now] { return now; };
    auto backend = engine::SdlBackend::create(options);
    if (!backend) {
      state.SkipWithError("no window under the off-screen video driver");
      engine::Services::stop();
      return;
    }
    // The renderer SDL gave the window.
    std::string renderer = "an unknown";
    if (auto* drawer = dynamic_cast<engine::SdlRenderer*>(&backend->renderer())) renderer = drawer->backend_name();
    engine::SdlBackend* sdl = backend.get();
    engine::Application app(std::move(backend));
    app::wire_window(app, *sdl);
    app.boot(FirstSceneName());
    for (int i = 0;
         i < BenchGame::kMainSceneFrames && engine::SceneManager::active_scene_name() != GameSceneNames::Main; ++i) {
      now += 1.0 / 60;
      app.frame();
    }
    if (engine::SceneManager::active_scene_name() != GameSceneNames::Main || !BenchGame::FullBoardIsUp()) {
      state.SkipWithError("the main scene never opened on the full board");
    } else {
      // A few seconds for the board to settle and the textures to load.
      for (int i = 0; i < 180; ++i) {
        now += 1.0 / 60;
        app.frame();
      }
      std::vector<double> frames, busy;
      double saving = 0;  // the longest frame that saved
      const SavesSince saves;
      const std::uint64_t orders_before = engine::RenderSystem::draw_order_builds();
      for (auto _ : state) {
        now += 1.0 / 60;
        const auto start = benchtiming::Clock::now();
        const double cpu_start = ThreadCpuMs();
        const uint32_t saves_before = PlayerData::GetCountSaves();
        app.frame();
        busy.push_back(ThreadCpuMs() - cpu_start);
        if (PlayerData::GetCountSaves() != saves_before) saving = std::max(saving, busy.back());
        frames.push_back(benchtiming::Milliseconds(benchtiming::Clock::now() - start));
      }
      // The main thread's own time: the wall clock also holds the waits for the GL driver's threads.
      const double median = benchtiming::Median(busy);
      state.counters["median_ms"] = median;
      state.counters["longest_ms"] = busy.empty() ? 0 : *std::max_element(busy.begin(), busy.end());
      state.counters["wall_median_ms"] = benchtiming::Median(frames);
      state.counters["wall_longest_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
      state.counters["save_longest_ms"] = saving;
      state.counters["save_ratio"] = median > 0 ? saving / median : 0;
      state.counters["target_ratio"] = median / kFrameTargetMs;
      state.counters["orders_sorted_per_frame"] =
          frames.empty() ? 0
                         : double(engine::RenderSystem::draw_order_builds() - orders_before) / double(frames.size());
      state.SetLabel(BenchGame::Measured(BenchGame::kFullBoard, saves.Count(), renderer));
    }
    BenchGame::Leave(app);
    app.shutdown();
  }
  engine::Services::stop();
}
BENCHMARK(BM_WindowFrameOnTheFullBoard)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
