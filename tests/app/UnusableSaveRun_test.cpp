#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "GameRun.h"

// A saved player the game cannot use as it is (the id its keys were made from gone or garbage, or neither store
// file whole) must not become a new player: the report scene shows, and the next start finds every file as it was.
namespace gamerun {
namespace {

// Every entry of the folder by its path: a file's bytes, or what else it is.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    // The analytics stand-in's outbox: what the game sends, not what it keeps (the run's start is sent).
    if (name == "events.jsonl") continue;
    if (entry.is_symlink())
      entries[name] = "link";
    else if (entry.is_regular_file())
      entries[name] = Read(entry.path());
    else
      entries[name] = entry.is_directory() ? "folder" : "special";
  }
  return entries;
}

void CutShort(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

struct UnusableCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  bool idGone;  // the device id is what was damaged, so putting it back brings the player back
  friend void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }
};

class UnusableSaveRunTest : public GameRunTest, public ::testing::WithParamInterface<UnusableCase> {
 protected:
  UnusableSaveRunTest() : GameRunTest("unusable-save") {}
};

TEST_P(UnusableSaveRunTest, ShowsTheReportSceneAndWritesNothing) {
  const UnusableCase& c = GetParam();
  // Two runs: a save with its backup beside it.
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0);
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0);
  const nlohmann::json saved = StoredRecord(folder, "Data");
  ASSERT_TRUE(saved.is_object());
  const std::string id = Read(folder / "device-id");
  c.damage(folder);
  const auto before = Snapshot(folder);

  const GameRun run = RunGame(folder, 5, [] { alarm(60); });
  EXPECT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "scene 'Report Scene' loaded"), 1u) << run.log;
  EXPECT_EQ(Count(run.log, "scene 'Main' loaded"), 0u) << run.log;
  EXPECT_EQ(Count(run.log, "no save, a new one is made"), 0u) << run.log;
  EXPECT_EQ(Count(run.log, "fatal error"), 0u) << run.log;
  EXPECT_EQ(Snapshot(folder), before) << run.log;

  if (!c.idGone) return;
  // The id put back, the same player plays on.
  std::ofstream(folder / "device-id", std::ios::trunc) << id;
  const GameRun again = RunGame(folder, 2);
  EXPECT_EQ(again.exitCode, 0) << again.log;
  EXPECT_EQ(Count(again.log, "scene 'Report Scene' loaded"), 0u) << again.log;
  const nlohmann::json back = StoredRecord(folder, "Data");
  ASSERT_TRUE(back.is_object());
  EXPECT_GT(back["SaveCount"].get<int>(), saved["SaveCount"].get<int>());
  EXPECT_EQ(back["FirstSaveSynchronized"], saved["FirstSaveSynchronized"]) << "the player of the first runs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableSaveRunTest,
    ::testing::Values(
        UnusableCase{"GarbageId", [](const fs::path& f) { std::ofstream(f / "device-id", std::ios::trunc) << "x\n"; },
                     true},
        UnusableCase{"EmptyId", [](const fs::path& f) { std::ofstream(f / "device-id", std::ios::trunc); }, true},
        UnusableCase{"UppercaseId",
                     [](const fs::path& f) {
                       std::ofstream(f / "device-id", std::ios::trunc) << "0123456789ABCDEF0123456789ABCDEF\n";
                     },
                     true},
        UnusableCase{"MissingId", [](const fs::path& f) { fs::remove(f / "device-id"); }, true},
        UnusableCase{"BothStoreFilesCutShort",
                     [](const fs::path& f) {
                       CutShort(f / "prefs.json");
                       CutShort(f / "prefs.json.bak");
                     },
                     false},
        UnusableCase{"StoreFileCutShortWithoutBackup",
                     [](const fs::path& f) {
                       CutShort(f / "prefs.json");
                       fs::remove(f / "prefs.json.bak");
                     },
                     false},
        UnusableCase{"StoreFileAFolderAndBackupCutShort",
                     [](const fs::path& f) {
                       fs::remove(f / "prefs.json");
                       fs::create_directory(f / "prefs.json");
                       CutShort(f / "prefs.json.bak");
                     },
                     false},
        UnusableCase{"IdMissingAndBothStoreFilesCutShort",
                     [](const fs::path& f) {
                       fs::remove(f / "device-id");
                       CutShort(f / "prefs.json");
                       CutShort(f / "prefs.json.bak");
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// No record of a player (a first start, or plain settings only): a missing or garbage id is made anew and a new
// player starts, as on a first start.
struct FreshCase {
  const char* name;
  const char* store;  // prefs.json's text; null for none
  const char* id;     // device-id's text; null for none
  friend void PrintTo(const FreshCase& c, std::ostream* out) { *out << c.name; }
};

class FreshFolderRunTest : public GameRunTest, public ::testing::WithParamInterface<FreshCase> {
 protected:
  FreshFolderRunTest() : GameRunTest("fresh-folder") {}
};

TEST_P(FreshFolderRunTest, StartsANewPlayer) {
  const FreshCase& c = GetParam();
  if (c.store) std::ofstream(folder / "prefs.json") << c.store;
  if (c.id) std::ofstream(folder / "device-id") << c.id;
  const GameRun run = RunGame(folder, 2);
  EXPECT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "scene 'Report Scene' loaded"), 0u) << run.log;
  EXPECT_EQ(Count(run.log, "no save, a new one is made"), 1u) << run.log;
  const std::string id = Read(folder / "device-id");
  EXPECT_EQ(id.size(), 33u) << id;
  EXPECT_TRUE(StoredRecord(folder, "Data").is_object());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreshFolderRunTest,
    ::testing::Values(FreshCase{"EmptyFolder", nullptr, nullptr}, FreshCase{"GarbageIdAlone", nullptr, "x\n"},
                      FreshCase{"EmptyStoreWithoutId", "{}", nullptr},
                      FreshCase{"PlainSettingsWithoutId", R"({"isAFUser": {"t": "int", "v": 1}})", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
