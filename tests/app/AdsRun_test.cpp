#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

// The built game, headless, through a real rewarded placement: the DEV panel (on in the run's settings) opens the
// double-coins offer, its video button is tapped and the warning confirmed; the ad network's script decides the
// video.
namespace {

using namespace gamerun;

class AdsRunTest : public GameRunTest {
 protected:
  AdsRunTest() : GameRunTest("ads-run") {}

  GameRun Play(const std::string& word) {
    std::ofstream(folder / "settings.json") << nlohmann::json{{"AdsScript", word}, {"DeveloperControls", true}}.dump();
    // DEV, the offer, its video button, the warning's Watch (points of the 540 x 960 reference screen).
    std::ofstream(folder / "input.txt") << "3.0 tap 38 25\n3.5 tap 270 420\n5.0 tap 180 385\n6.5 tap 180 405\n";
    const fs::path data = folder / "data";
    GameRun run = RunGame(
        data, 25, {}, {"--config", (folder / "settings.json").string(), "--input", (folder / "input.txt").string()});
    save = StoredRecord(data, "Data");
    return run;
  }
  bool HasDoubleCoins() const {
    for (const auto& timer : save["TimersData"]["Timers"])
      if (timer["TypeTimer"] == 2) return true;
    return false;
  }
  int Counted() const {
    const auto& counters = save["VideoAdsData"]["AdCounter"];
    return counters.size() > 5 ? counters[5].get<int>() : 0;
  }

  nlohmann::json save;
};

TEST_F(AdsRunTest, EachScriptedOutcomeOfTheVideoShowsInTheSave) {
  struct Case {
    const char* word;
    bool paid;
    bool impression;
  };
  // "nofill" is taken by the first load of the start (the interstitial's): the video still loads and plays.
  for (const Case& c : {Case{"finish", true, true}, Case{"close", false, true}, Case{"fail", false, false},
                        Case{"nofill", true, true}}) {
    SCOPED_TRACE(c.word);
    fs::remove_all(folder / "data");
    GameRun run = Play(c.word);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(save.is_object()) << run.log;
    EXPECT_EQ(HasDoubleCoins(), c.paid);
    EXPECT_EQ(Counted(), c.paid ? 1 : 0);
    EXPECT_EQ(save["StatisticData"]["ValueOfWatchedReward"], c.paid ? 1 : 0);
    EXPECT_EQ(save["StatisticData"]["RewardedAdRevenue"].get<double>() > 0, c.impression);
  }
}

}  // namespace
