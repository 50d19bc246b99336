// A minute of play through the SDL sound device, written by SDL's disk driver as far as the frames have run: what a
// player hears never reaches full scale, however the merges, fanfares, coins and music fall together.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../engine/audio/MixedSamples.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

using gametest::GameDriver;

// Two creatures of one level that no merge has taken yet.
std::pair<Cat*, Cat*> EqualPair() {
  // Holds the first free cat seen for each id. emplace refuses a repeated id, so ids 3, 5, 3
  // return the first and the third cat; with no repeat the pair is null.
  std::map<int, Cat*> seen;
  for (Cat* cat : GameController::Instance()->catController->GetActiveCats()) {
    if (cat->IsMergingCat()) continue;
    auto [it, first] = seen.emplace(cat->GetId(), cat);
    if (!first) return {it->second, cat};
  }
  return {nullptr, nullptr};
}

TEST(PlayedSound, AMinuteOfTapsAndMergesNeverClipsOnTheSoundDevice) {
  TempFolder dir("glimmora-played-sound");
  const auto file = dir.path() / "sound.raw";
  int rate = 0;
  int merges = 0, capsules = 0, newCreatures = 0;
  double played = 0;
  {
    // The driver has its own block so that it is gone before the sound file is read below.
    GameDriver game(GameDriver::Options{.soundFile = file.string()});
    ASSERT_NE(game.Sound(), nullptr);
    rate = game.Sound()->rate();
    ASSERT_TRUE(game.StartGame());
    const double start = engine::Time::unscaled_time();
    while (engine::Time::unscaled_time() - start < 60 && !game.Quitting()) {
      // One action per pass: an open popup first, then a landed capsule, then a merge. When there
      // is nothing to do, or the drag fails, the quarter second of waiting keeps the clock moving
      // towards the end of the loop.
      if (game.Popup<NewCreatureIsOpenedPopup>()) {
        ++newCreatures;
        gametest::DismissNewCreatures(game);
      } else if (Capsule* capsule = gametest::LandedCapsule()) {
        game.ClickAt(gametest::OnScreen(*capsule->transform()));
        ++capsules;
      } else if (auto [one, other] = EqualPair(); one && gametest::DragMerge(game, *one, *other)) {
        ++merges;
      } else {
        game.Seconds(0.25);
      }
    }
    played = engine::Time::unscaled_time() - start;
  }
  EXPECT_GE(capsules, 4);
  EXPECT_GE(merges, 2);
  EXPECT_GE(newCreatures, 1) << "a new creature's fanfare over its merge";

  const std::vector<std::int16_t> samples = engine::audio_check::ReadRaw(file);
  // Two samples per frame, with one second of slack: 60 s played at a rate of 48000 would need 59
  // * 48000 * 2 = 5664000 samples. Using the measured time keeps the check right if the game quits
  // early.
  EXPECT_GE(samples.size(), static_cast<std::size_t>((played - 1) * rate) * 2) << "the file holds the minute";
  const engine::audio_check::Samples s = engine::audio_check::Measure(samples);
  EXPECT_LT(s.peak, 32767);
  EXPECT_EQ(s.at_full_scale, 0u);
  // One step above the ceiling is allowed for rounding to whole samples.
  EXPECT_LE(s.peak, std::lround(engine::Mixer::kCeiling * 32767) + 1);
  EXPECT_EQ(s.flat_runs, 0) << "the longest flat run at the top was " << s.longest_flat_top;
  // Integer arithmetic makes this 13106. Without a lower bound a silent recording would pass all
  // the clipping checks.
  EXPECT_GE(s.peak, 32767 * 2 / 5) << "the sounds were heard over the music";
}

}  // namespace
