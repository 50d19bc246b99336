#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"

// The built game, headless, as a scripted player opens the friends from the settings and logs in: the save lists
// every friend once.
namespace {

using namespace gamerun;

class FriendsRunTest : public GameRunTest {
 protected:
  FriendsRunTest() : GameRunTest("friends-run") {}
};

TEST_F(FriendsRunTest, LoggingInThroughTheSettingsKeepsEachFriendOnceInTheSave) {
  // The top bar's settings, the settings' Friends, the friends' Log in; closed, opened and logged in again.
  std::ofstream(folder / "input.txt") << "2.0 tap 497 918\n"
                                         "3.0 tap 370 275\n"
                                         "4.0 tap 270 430\n"
                                         "5.0 tap 463 800\n"
                                         "6.0 tap 370 275\n"
                                         "7.0 tap 270 430\n";  // lands between two rows: nothing
  const fs::path data = folder / "data";
  GameRun run = RunGame(data, 9, {}, {"--input", (folder / "input.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.log;
  const nlohmann::json save = StoredRecord(data, "Data");
  ASSERT_TRUE(save.is_object()) << run.log;
  EXPECT_EQ(save["ResourcesData"]["Friends"], nlohmann::json::array({"sn-20417", "sn-31552", "sn-48210", "sn-59903"}));
}

}  // namespace
