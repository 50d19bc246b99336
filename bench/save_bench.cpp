// The whole save path (JSON, UTF-16, DES, Base64, atomic durable write) against a plain JSON dump of the same
// tree. Target: the save costs at most 3 times the dump plus the fsync; BM_SyncedWrite shows that part alone,
// and BM_SaveAgainstTarget times the three side by side and reports target_ratio (at most 1 when it holds).
#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include "core/save/HistorySaveData.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "core/save/SaveWriter.h"
#include "engine/json/Json.h"
#include "engine/json/SavedCopy.h"
#include "engine/json/TextWriter.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

namespace fs = std::filesystem;

const SaveData& LargeTree() {
  static const SaveData save = [] {
    SaveData s;
    FillTenPlanets(s);
    return s;
  }();
  return save;
}

struct Folder {
  Folder() {
    path = fs::temp_directory_path() / ("glimmora-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    std::ofstream(path / "device-id") << "0123456789abcdef0123456789abcdef\n";
    engine::Platform::set_data_folder(path);
  }
  ~Folder() {
    engine::Preferences::set_store(nullptr);
    engine::Platform::reset();
    fs::remove_all(path);
  }
  fs::path path;
};

void BM_JsonDump(benchmark::State& state) {
  const SaveData& save = LargeTree();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::json::to_string(save);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonDump)->Unit(benchmark::kMillisecond);

// The direct writer a save uses: the same text without the DOM.
void BM_JsonText(benchmark::State& state) {
  const SaveData& save = LargeTree();
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::to_text(save));
}
BENCHMARK(BM_JsonText)->Unit(benchmark::kMillisecond);

// What the frame pays instead when the writer thread makes the text: a copy that shares nothing.
void BM_SavedCopy(benchmark::State& state) {
  const SaveData& save = LargeTree();
  for (auto _ : state) benchmark::DoNotOptimize(engine::json::SavedCopy<SaveData>(save).value().SaveCount);
}
BENCHMARK(BM_SavedCopy)->Unit(benchmark::kMillisecond);

// As the game saves: the counters at the head of the tree change every time, so nothing of the last save's
// cipher text can be kept.
void NextSave(SaveData& save) {
  save.SaveCount += 1;
  save.LastSaveSynchronized += 3;
}

void BM_SavePath(benchmark::State& state) {
  Folder folder;
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder.path));
  SaveData save = LargeTree();
  SaveController::SavePrefData("Data", save);
  for (auto _ : state) {
    NextSave(save);
    benchmark::DoNotOptimize(SaveController::SavePrefData("Data", save));
  }
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.path / "prefs.json"));
}
BENCHMARK(BM_SavePath)->Unit(benchmark::kMillisecond);

// The other records of a save that did not change since the last one.
void BM_SaveUnchangedRecord(benchmark::State& state) {
  Folder folder;
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder.path));
  const SaveData& save = LargeTree();
  SaveController::SavePrefData("Data", save);
  for (auto _ : state) benchmark::DoNotOptimize(SaveController::SavePrefData("Data", save));
}
BENCHMARK(BM_SaveUnchangedRecord)->Unit(benchmark::kMillisecond);

// The cipher without the write.
void BM_Encrypt(benchmark::State& state) {
  Folder folder;
  std::string text = engine::json::to_string(LargeTree());
  for (auto _ : state) benchmark::DoNotOptimize(SPlayerPrefs::Encrypt(text));
}
BENCHMARK(BM_Encrypt)->Unit(benchmark::kMillisecond);

// A synced write of a file as large as the store, the floor of the save path.
void BM_SyncedWrite(benchmark::State& state) {
  Folder folder;
  std::string text(static_cast<size_t>(state.range(0)), 'x');
  fs::path file = folder.path / "synced";
  for (auto _ : state) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
    ::fsync(fd);
    ::close(fd);
  }
}
BENCHMARK(BM_SyncedWrite)->Arg(300000)->Unit(benchmark::kMillisecond);

// The target measured in one run: each iteration times a dump, a synced write as large as the store and a
// save, so a busy machine slows all three alike. Medians, in milliseconds; target_ratio = save / (3 dump +
// fsync).
void BM_SaveAgainstTarget(benchmark::State& state) {
  using benchtiming::Clock;
  using benchtiming::Median;
  auto ms = benchtiming::Milliseconds;
  Folder folder;
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder.path));
  SaveData save = LargeTree();
  SaveController::SavePrefData("Data", save);
  std::string same_size(fs::file_size(folder.path / "prefs.json"), 'x');
  fs::path file = folder.path / "synced";
  std::vector<double> dumps, syncs, saves;
  for (auto _ : state) {
    auto t0 = Clock::now();
    std::string text = engine::json::to_string(save);
    benchmark::DoNotOptimize(text);
    auto t1 = Clock::now();
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    benchmark::DoNotOptimize(::write(fd, same_size.data(), same_size.size()));
    ::fsync(fd);
    ::close(fd);
    auto t2 = Clock::now();
    NextSave(save);
    benchmark::DoNotOptimize(SaveController::SavePrefData("Data", save));
    auto t3 = Clock::now();
    dumps.push_back(ms(t1 - t0));
    syncs.push_back(ms(t2 - t1));
    saves.push_back(ms(t3 - t2));
  }
  double dump = Median(dumps), sync = Median(syncs), saved = Median(saves);
  state.counters["dump_ms"] = dump;
  state.counters["fsync_ms"] = sync;
  state.counters["save_ms"] = saved;
  state.counters["target_ms"] = 3 * dump + sync;
  state.counters["target_ratio"] = saved / (3 * dump + sync);
  state.SetLabel(saved <= 3 * dump + sync ? "target holds" : "target missed");
}
BENCHMARK(BM_SaveAgainstTarget)->Unit(benchmark::kMillisecond)->Iterations(200);

// What a save costs the frame that asks for it, on the large store. Before: the record encrypted and the store
// flushed in the caller's thread, as every save did once. After: the records gathered and handed to the writer
// thread, as a window's autosave is now; the write itself is waited for outside the timing.
void BM_SaveOnTheMainThreadBefore(benchmark::State& state) {
  Folder folder;
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder.path));
  SaveData save = LargeTree();
  HistorySaveData history;
  SaveController::SavePrefData("Data", save);
  for (auto _ : state) {
    NextSave(save);
    benchmark::DoNotOptimize(SaveController::SavePrefData("Data", save));
    benchmark::DoNotOptimize(SaveController::SavePrefData("PlayersHistoryData", history));
  }
}
BENCHMARK(BM_SaveOnTheMainThreadBefore)->Unit(benchmark::kMillisecond);

// The large store in files with the writer thread, saved as SaveManagerBase::SafeSave saves: the records
// gathered into one batch and handed over in the background.
struct ThreadedSaves {
  ThreadedSaves() {
    engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder.path));
    SaveWriter::SetThreaded(true);
    Save();
    SaveWriter::Wait();
  }
  ~ThreadedSaves() { SaveWriter::SetThreaded(false); }

  bool Save() {
    SaveWriter::InBackground background;
    SaveWriter::Batch batch;
    auto copy = std::make_shared<const engine::json::SavedCopy<SaveData>>(save);
    batch.AddLater("Data", [copy] { return engine::json::to_text(copy->value()); });
    SaveController::SavePrefText("PlayersHistoryData", engine::json::to_text(history));
    return batch.Commit();
  }

  Folder folder;
  SaveData save = LargeTree();
  HistorySaveData history;
};

void BM_SaveOnTheMainThreadAfter(benchmark::State& state) {
  using benchtiming::Clock;
  ThreadedSaves saves;
  for (auto _ : state) {
    NextSave(saves.save);
    const auto start = Clock::now();
    benchmark::DoNotOptimize(saves.Save());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    SaveWriter::Wait();
  }
}
BENCHMARK(BM_SaveOnTheMainThreadAfter)->Unit(benchmark::kMillisecond)->UseManualTime();

// Frames of a steady cost (about the 1.5 ms a window's frame may take) with the autosave's part at the start of
// every 60th, while the writer thread encrypts and writes beside them (threaded:0, the save as it once was: all
// of it in the frame). Medians and maxima in milliseconds;
// save_frame_ratio = the longest frame that asked for a save or ran while one was written / the median of the
// other frames (at most 2 is the target; longest_other_frame_ms shows what a busy machine adds to any frame).
void BM_FramesDuringSaves(benchmark::State& state) {
  using benchtiming::Clock;
  auto ms = benchtiming::Milliseconds;
  const bool threaded = state.range(0) != 0;
  ThreadedSaves saves;
  // The frame's own work: a fixed loop, calibrated once to about 1.5 ms.
  auto work = [](uint64_t rounds) {
    uint64_t x = 88172645463325252ull;
    for (uint64_t i = 0; i < rounds; ++i) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
    }
    benchmark::DoNotOptimize(x);
  };
  uint64_t rounds = 1 << 20;
  {
    const auto start = Clock::now();
    work(rounds);
    rounds = static_cast<uint64_t>(rounds * 1.5 / std::max(ms(Clock::now() - start), 0.01));
  }
  std::vector<double> plain, during, asking;
  int frame = 0;
  for (auto _ : state) {
    const bool asks = frame++ % 60 == 0;
    const auto start = Clock::now();
    if (asks) {
      NextSave(saves.save);
      if (threaded) {
        saves.Save();
      } else {
        // As every save was once: each record encrypted and flushed in the frame.
        SaveController::SavePrefData("Data", saves.save);
        SaveController::SavePrefData("PlayersHistoryData", saves.history);
      }
    }
    work(rounds);
    const double took = ms(Clock::now() - start);
    if (asks) asking.push_back(took);
    // A frame is during a save when it asked for one or the writer was still at it when it ended.
    (asks || !SaveWriter::Idle() ? during : plain).push_back(took);
  }
  const double median = benchtiming::Median(plain);
  const double longest = during.empty() ? 0 : *std::max_element(during.begin(), during.end());
  state.counters["median_frame_ms"] = median;
  state.counters["median_asking_frame_ms"] = benchtiming::Median(asking);
  state.counters["longest_save_frame_ms"] = longest;
  // The same for the frames with no save about: what the machine's own hiccups reach.
  state.counters["longest_other_frame_ms"] = plain.empty() ? 0 : *std::max_element(plain.begin(), plain.end());
  state.counters["save_frame_ratio"] = median > 0 ? longest / median : 0;
}
BENCHMARK(BM_FramesDuringSaves)->Unit(benchmark::kMillisecond)->Iterations(3000)->ArgName("threaded")->Arg(0)->Arg(1);

}  // namespace
