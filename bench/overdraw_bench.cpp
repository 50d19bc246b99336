// How many times a frame fills each of its pixels (overdraw), on five screens: a new player's plain board, the full
// board (ten planets with 16 creatures in every region and a world joined, see BenchGame), the space map over it, a
// small popup (a new level) and the diamond store over the full board. Drawn in a window under SDL's off-screen video
// driver (a GL renderer), 546 x 972 (the window a 1920 x 1080 desktop gets). The figure counts each drawn item's
// pixels on the frame (a picture's quad as far as its clear margins are trimmed), so it does not depend on the
// machine: `overdraw` is what the renderer draws, `overdraw_all_items` what the frame's items would fill if none
// were left out; `items` and `drawn` count them. Target: overdraw at most 2.0 on each screen.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "WindowRun.h"
#include "economy/store/StoreDiamondPopup.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "screens/popups/NewLevelPopup.h"

namespace {

constexpr int kWidth = 546;
constexpr int kHeight = 972;
constexpr double kTarget = 2.0;

enum class Screen { FreshBoard, FullBoard, SpaceMap, PopupOverTheFullBoard, StoreOverTheFullBoard };

void Open(Screen screen) {
  IPopupController* popups = PopupSystem::Instance();
  if (screen == Screen::SpaceMap) GuiController::Instance()->OpenSpaceScreen(true);
  if (screen == Screen::PopupOverTheFullBoard) popups->OpenPopup<NewLevelPopup>()->SetValues(2);
  if (screen == Screen::StoreOverTheFullBoard) {
    StoreDiamondPopup::RegisterTemplate();
    popups->OpenPopup<StoreDiamondPopup>();
  }
}

void BM_Overdraw(benchmark::State& state, Screen screen) {
  OnWindowBoard(state, "overdraw-bench", screen != Screen::FreshBoard, kWidth, kHeight, [&](WindowRun& run) {
    Open(screen);
    run.Frames(120);
    engine::FrameCoverage coverage{};
    for (auto _ : state) {
      run.Frames(1);
      coverage = run.drawer()->last_frame_coverage();
    }
    const double pixels = coverage.frame_pixels > 0 ? coverage.frame_pixels : 1;
    state.counters["overdraw"] = coverage.filled_pixels / pixels;
    state.counters["overdraw_all_items"] = coverage.all_filled_pixels / pixels;
    state.counters["items"] = double(coverage.items);
    state.counters["drawn"] = double(coverage.drawn);
    state.counters["target_ratio"] = coverage.filled_pixels / pixels / kTarget;
  });
}

BENCHMARK_CAPTURE(BM_Overdraw, FreshBoard, Screen::FreshBoard)->Iterations(30);
BENCHMARK_CAPTURE(BM_Overdraw, FullBoard, Screen::FullBoard)->Iterations(30);
BENCHMARK_CAPTURE(BM_Overdraw, SpaceMap, Screen::SpaceMap)->Iterations(30);
BENCHMARK_CAPTURE(BM_Overdraw, PopupOverTheFullBoard, Screen::PopupOverTheFullBoard)->Iterations(30);
BENCHMARK_CAPTURE(BM_Overdraw, StoreOverTheFullBoard, Screen::StoreOverTheFullBoard)->Iterations(30);

}  // namespace
