/*
 * Measures the cost of engine objects without a window: a frame that updates 2000 of them, and the
 * birth and death of a single one. Spinner gives each object a small transform change as its
 * update work.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessApp.h"

namespace {

class Spinner : public engine::Component {
 public:
  void update() override {
    auto& t = *transform();
    t.set_local_rotation_z(t.local_rotation_z() + 1.f);
  }
};

// One frame with N active objects, each with one updating component.
void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Log::set_echo(false);
  engine::HeadlessApp app;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::create("o")->add_component<Spinner>();
  // One step runs untimed, so first-frame work for the new objects stays out of the figure.
  app.step();
  for (auto _ : state) app.step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(2000);

void BM_CreateAndDestroyObject(benchmark::State& state) {
  engine::HeadlessApp app;
  for (auto _ : state) {
    auto* o = engine::GameObject::create("o");
    o->add_component<Spinner>();
    engine::Object::destroy_immediate(o);
  }
}
BENCHMARK(BM_CreateAndDestroyObject);

}  // namespace
