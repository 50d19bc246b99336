// Ten hours of game time headless on the full board (ten planets with 16 creatures in every region and the
// raptors' world joined, made by the game's own code in a first run and saved, then played from that save), on a
// data folder of its own where the autosave writes the player's file. A program of its own, so no other
// benchmark's peak shows in it, and the peak is counted from the start of the play on, so the first run's is not
// either: peak_kb_start is the resident memory then, peak_kb_1h and peak_kb_10h the peaks after the first and the
// tenth hour (flat: growth_kb near 0). The label names the board and the saves written over the ten hours.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchGame.h"
#include "SavesSince.h"

namespace {

// The kernel's high-water mark of the resident memory, in kB, from the last reset on.
double PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

// Brings the high-water mark down to what is resident now.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

void BM_TenHoursOfMemoryOnTheFullBoard(benchmark::State& state) {
  BenchGame game("memory-bench");
  if (!game.MakeFullBoard()) {
    state.SkipWithError("the full board with the world joined could not be made");
    return;
  }
  game.StartServices();
  {
    app::DisplayReset display_reset;
    engine::HeadlessApp app;
    app::wire_headless(app.app(), nullptr);
    app.boot(FirstSceneName());
    if (!BenchGame::ReachMain(app) || !BenchGame::FullBoardIsUp()) {
      state.SkipWithError("the main scene never opened on the full board");
    } else if (!ResetPeak()) {
      state.SkipWithError("the peak of the resident memory cannot be reset (/proc/self/clear_refs)");
    } else {
      double start = 0, first_hour = 0, tenth_hour = 0;
      const SavesSince saves;
      for (auto _ : state) {
        start = PeakResidentKb();
        app.run_seconds(3600);
        first_hour = PeakResidentKb();
        app.run_seconds(9 * 3600);
        tenth_hour = PeakResidentKb();
      }
      state.counters["peak_kb_start"] = start;
      state.counters["peak_kb_1h"] = first_hour;
      state.counters["peak_kb_10h"] = tenth_hour;
      state.counters["growth_kb"] = tenth_hour - first_hour;
      state.counters["saves_per_game_h"] = saves.Count() / 10.0;
      state.SetLabel(BenchGame::Measured(BenchGame::kFullBoard, saves.Count()));
      if (!game.SaveOnDisk()) state.SkipWithError("no save reached the data folder");
    }
    BenchGame::Leave(app.app());
    app.shutdown();
  }
  engine::Services::stop();
}
BENCHMARK(BM_TenHoursOfMemoryOnTheFullBoard)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
