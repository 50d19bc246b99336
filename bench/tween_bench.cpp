/*
 * Measures what one 1/60 s step of the shared tween manager costs, first with independent float
 * tweens and then with looping sequences. Both benchmarks clear the manager, fill it outside the
 * timed loop, time the update calls and clear it again. The last clear matters because the tweens
 * hold raw pointers into vectors local to the benchmark.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// One frame of 5000 endless float tweens (yoyo, so they never finish).
void BM_UpdateFloatTweens(benchmark::State& state) {
  auto& manager = TweenManager::instance();
  manager.clear();
  const int count = int(state.range(0));
  // Sized once and not grown afterwards, so the element addresses the tweens capture stay valid.
  std::vector<float> values(std::size_t(count), 0.f);
  for (int i = 0; i < count; ++i) {
    float* v = &values[std::size_t(i)];
    // The end values differ a little between tweens: i = 9 gives 1 + 2 * 0.1 = 1.2.
    tweens::to<float>([v] { return *v; }, [v](float f) { *v = f; }, 1.f, 1.f + float(i % 7) * 0.1f)
        .with_loops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    manager.update(1.f / 60, 1.f / 60, false);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  manager.clear();
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(5000);

// One frame of 500 endless sequences of three steps each (move, join a fade, a callback).
void BM_UpdateSequences(benchmark::State& state) {
  auto& manager = TweenManager::instance();
  manager.clear();
  const int count = int(state.range(0));
  std::vector<Vector3> positions(static_cast<std::size_t>(count));
  std::vector<float> alphas(std::size_t(count), 1.f);
  int callbacks = 0;
  for (int i = 0; i < count; ++i) {
    Vector3* p = &positions[std::size_t(i)];
    float* a = &alphas[std::size_t(i)];
    // One pass lasts 0.5 s for the move, 0.1 s of delay and 0.4 s for the second fade.
    tweens::sequence()
        .append(tweens::to<Vector3>([p] { return *p; }, [p](Vector3 v) { *p = v; }, {1, 2, 0}, 0.5f))
        .join(tweens::to<float>([a] { return *a; }, [a](float f) { *a = f; }, 0.f, 0.3f))
        .append_callback([&callbacks] { ++callbacks; })
        .append(tweens::to<float>([a] { return *a; }, [a](float f) { *a = f; }, 1.f, 0.4f).with_delay(0.1f))
        .with_loops(-1, LoopType::Restart);
  }
  for (auto _ : state) {
    manager.update(1.f / 60, 1.f / 60, false);
    benchmark::DoNotOptimize(positions.data());
  }
  benchmark::DoNotOptimize(callbacks);
  state.SetItemsProcessed(state.iterations() * count);
  manager.clear();
}
BENCHMARK(BM_UpdateSequences)->Arg(500);

}  // namespace
