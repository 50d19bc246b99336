// Encoding the cloud copy of a large save (10 planets with 80 creatures and a few improvements each: the
// improvements set aside, the record's JSON, the store's value cipher) against a plain JSON dump of the same
// tree. Target: the encoding costs at most 3 times the dump; BM_CloudRecordAgainstTarget times both side by
// side and reports target_ratio (at most 1 when it holds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "LargeSave.h"
#include "Medians.h"
#include "core/data/SaveData.h"
#include "core/save/SaveManagerAndroid.h"
#include "engine/json/Json.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

namespace fs = std::filesystem;

// With improvements, which the cloud copy leaves out.
std::shared_ptr<SaveData> LargeTree() {
  auto s = std::make_shared<SaveData>();
  FillTenPlanets(*s, 6);
  return s;
}

// A save manager holding the tree, with an empty store: no event or experiments save to read.
struct Loaded {
  Loaded() {
    path = fs::temp_directory_path() / ("glimmora-cloud-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    std::ofstream(path / "device-id") << "0123456789abcdef0123456789abcdef\n";
    engine::Platform::set_data_folder(path);
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    manager.SaveData = LargeTree();
    manager.HistorySaveData = std::make_shared<HistorySaveData>();
  }
  ~Loaded() {
    engine::Preferences::set_store(nullptr);
    engine::Platform::reset();
    fs::remove_all(path);
  }
  fs::path path;
  SaveManagerAndroid manager;
};

void BM_CloudRecord(benchmark::State& state) {
  Loaded loaded;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string encoded = loaded.manager.BuildCloudBytes();
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded);
  }
  state.counters["cloud_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CloudRecord)->Unit(benchmark::kMillisecond);

// Each iteration times a dump and an encoding, so a busy machine slows both alike. Medians, in milliseconds;
// target_ratio = encoding / (3 dump).
void BM_CloudRecordAgainstTarget(benchmark::State& state) {
  using benchtiming::Clock;
  using benchtiming::Median;
  auto ms = benchtiming::Milliseconds;
  Loaded loaded;
  std::vector<double> dumps, encodings;
  for (auto _ : state) {
    auto t0 = Clock::now();
    std::string text = engine::json::to_string(*loaded.manager.SaveData);
    benchmark::DoNotOptimize(text);
    auto t1 = Clock::now();
    std::string encoded = loaded.manager.BuildCloudBytes();
    benchmark::DoNotOptimize(encoded);
    auto t2 = Clock::now();
    dumps.push_back(ms(t1 - t0));
    encodings.push_back(ms(t2 - t1));
  }
  double dump = Median(dumps), encoding = Median(encodings);
  state.counters["dump_ms"] = dump;
  state.counters["cloud_ms"] = encoding;
  state.counters["target_ratio"] = encoding / (3 * dump);
  state.SetLabel(encoding <= 3 * dump ? "target holds" : "target missed");
}
BENCHMARK(BM_CloudRecordAgainstTarget)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
