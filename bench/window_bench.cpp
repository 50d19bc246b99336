// The frame a player waits for in a window: the game's own frame timing (wall clock round Application::frame) on a
// new player's plain board and on the full board (BenchGame), in a 546 x 972 window (a 1920 x 1080 desktop's).
// Under SDL's off-screen video driver by default; scripts/bench.sh also runs it on a virtual X display with
// SDL_VIDEODRIVER=x11, where the renderer is the machine's GL (software GL without a graphics card) and every pixel
// filled costs. wall_median_ms and wall_p99_ms are the frames' median and 99th percentile; target_ratio is the
// median over its target (6 ms fresh, 8 ms full): at most 1 when it holds. The label names the renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchGame.h"
#include "Medians.h"
#include "WindowRun.h"

namespace {

constexpr int kWidth = 546;
constexpr int kHeight = 972;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void WindowFrames(benchmark::State& state, bool full, double target_ms) {
  OnWindowBoard(state, full ? "window-bench-full" : "window-bench-fresh", full, kWidth, kHeight, [&](WindowRun& run) {
    std::vector<double> frames;
    for (auto _ : state) {
      const auto start = benchtiming::Clock::now();
      run.Frames(1);
      frames.push_back(benchtiming::Milliseconds(benchtiming::Clock::now() - start));
    }
    const double median = benchtiming::Median(frames);
    state.counters["wall_median_ms"] = median;
    state.counters["wall_p99_ms"] = Percentile(frames, 0.99);
    state.counters["target_ratio"] = median / target_ms;
    state.SetLabel((full ? std::string(BenchGame::kFullBoard) : std::string("plain board")) + ", " +
                   run.renderer_name() + " renderer");
  });
}

void BM_WindowFreshBoard(benchmark::State& state) { WindowFrames(state, false, 6); }
BENCHMARK(BM_WindowFreshBoard)->Unit(benchmark::kMillisecond)->Iterations(900);

void BM_WindowFullBoard(benchmark::State& state) { WindowFrames(state, true, 8); }
BENCHMARK(BM_WindowFullBoard)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
