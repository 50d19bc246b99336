/*
 * Makes a real save with a first run, then starts the game again on the same folder with one bad
 * cipher setting per parameter row. The row gives the settings text and the exact problem the log
 * must name. A snapshot of the folder and the stored record, both taken before the second run, are
 * compared with what that run leaves.
 */
#include <fstream>

#include "GameRun.h"
#include "support/StoreFiles.h"

// A "Key" or "InitializationVector" setting the saves cannot use is refused at start, before the data folder is
// read or written: a built-in key in its place would declare the player's save unreadable.
namespace gamerun {
namespace {

struct CipherCase {
  const char* name;
  const char* settings;
  const char* problem;
};

class CipherSettingRunTest : public GameRunTest, public ::testing::WithParamInterface<CipherCase> {
 protected:
  CipherSettingRunTest() : GameRunTest("cipher-setting") {}
};

TEST_P(CipherSettingRunTest, ABadCipherSettingStopsTheGameBeforeItTouchesTheSaves) {
  const CipherCase& c = GetParam();
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  const nlohmann::json saved = StoredRecord(folder, "Data");
  ASSERT_TRUE(saved.is_object());
  // Put beside the data folder, not in it, so that writing and removing this file cannot change
  // the snapshots compared below.
  const fs::path settings = folder.string() + "-settings.json";
  std::ofstream(settings) << c.settings;
  const auto before = support::StoreSnapshot(folder);

  const GameRun run = RunGame(folder, 2, {}, {"--config", settings.string()});
  fs::remove(settings);
  EXPECT_EQ(run.exitCode, 2) << run.log;
  EXPECT_EQ(Count(run.log, "glimmora: " + settings.string() + ": " + c.problem + "\n"), 1u) << run.log;
  EXPECT_EQ(Count(run.log, "SAVES:"), 0u) << run.log;
  EXPECT_EQ(support::StoreSnapshot(folder), before) << "nothing read aside or written";
  EXPECT_EQ(StoredRecord(folder, "Data"), saved);
}

// KeyNotHex has the right length, 16 characters, and fails on its characters alone; the short key
// has 8 digits and the long vector 18. WeakKey is well-formed hex, so it gets past the format
// check and must be refused for its value.
INSTANTIATE_TEST_SUITE_P(
    Settings, CipherSettingRunTest,
    ::testing::Values(CipherCase{"KeyNotHex", R"({"Key": "not-hex-digits!!"})",
                                 R"(the setting "Key" is not 16 hex digits)"},
                      CipherCase{"KeyTooShort", R"({"Key": "0123abcd"})", R"(the setting "Key" is not 16 hex digits)"},
                      CipherCase{"KeyNotText", R"({"Key": 1234})", R"(the setting "Key" is not 16 hex digits)"},
                      CipherCase{"WeakKey", R"({"Key": "0101010101010101"})", R"(the setting "Key" is a weak DES key)"},
                      CipherCase{"IvTooLong", R"({"InitializationVector": "c43a8f10b72e95d6aa"})",
                                 R"(the setting "InitializationVector" is not 16 hex digits)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
