#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/PreferenceStoreError.h"
#include "support/AsPlainUser.h"
#include "support/StoreFiles.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;
using Step = FilePreferenceStore::FlushStep;

namespace {

using support::KeptAside;
using support::StoreSnapshot;

int stored(const fs::path& folder, const char* key = "v") { return FilePreferenceStore(folder).get_int(key, -1); }

// {"v": first..last, "name": "Ana"}, one flush each: the main file holds `last`, the backup `last - 1`.
void write_versions(const fs::path& folder, int first, int last) {
  FilePreferenceStore s(folder);
  s.set_string("name", "Ana");
  for (int v = first; v <= last; ++v) {
    s.set_int("v", v);
    s.flush();
  }
}

std::string edited(const std::string& text, const std::function<void(nlohmann::json&)>& edit) {
  auto doc = nlohmann::json::parse(text);
  edit(doc);
  return doc.dump(1, '\t');
}

class DamagedStoreFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::set_echo(false); }
  void TearDown() override { Log::set_echo(true); }
};

// A main file the store cannot read whole gives way to the backup, which is never touched; the damaged file is kept
// byte for byte under its own name before the first write replaces it.
TEST_F(DamagedStoreFilesTest, ADamagedMainGivesWayToTheBackupAndIsKeptAsItWas) {
  std::string good;
  {
    TempFolder folder;
    write_versions(folder.path(), 1, 2);
    good = TempFolder::read(folder / "prefs.json");
  }
  struct Case {
    std::string name;
    std::optional<std::string> main;  // nothing: no main file; "<folder>": a folder with a file in it
  };
  std::vector<Case> cases = {
      {"missing (killed between the renames)", std::nullopt},
      {"one changed byte in a type",
       [&] {
         std::string t = good;
         t.replace(t.find("\"int\""), 5, "\"inu\"");
         return t;
       }()},
      {"a number as the entry", edited(good, [](auto& d) { d["v"] = 2; })},
      {"null as the entry", edited(good, [](auto& d) { d["v"] = nullptr; })},
      {"a bare string as the entry", edited(good, [](auto& d) { d["v"] = "2"; })},
      {"an entry without its value", edited(good, [](auto& d) { d["v"].erase("v"); })},
      {"a value of another type", edited(good, [](auto& d) { d["v"]["v"] = "2"; })},
      {"an empty object", "{}"},
      {"an unrelated object", R"({"hello": "world", "count": 3})"},
      {"not an object", "[1, 2]"},
      {"empty", ""},
      {"garbage", "\x01\x02 not json"},
      {"a folder in its place", "<folder>"},
  };
  for (std::size_t cut : {std::size_t{1}, good.size() / 3, good.size() / 2, good.size() - 2})
    cases.push_back({"cut after " + std::to_string(cut) + " bytes", good.substr(0, cut)});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    write_versions(folder.path(), 1, 2);
    const std::string backup = TempFolder::read(folder / "prefs.json.bak");
    fs::remove(folder / "prefs.json");
    if (c.main == "<folder>") {
      fs::create_directory(folder / "prefs.json");
      TempFolder::write(folder / "prefs.json" / "inside", "someone's file");
    } else if (c.main) {
      TempFolder::write(folder / "prefs.json", *c.main);
    }
    const auto before = StoreSnapshot(folder.path());
    {
      FilePreferenceStore s(folder.path());
      EXPECT_EQ(s.get_int("v", -1), 1) << "the backup is what loads";
      EXPECT_EQ(s.get_string("name", ""), "Ana");
      EXPECT_EQ(StoreSnapshot(folder.path()), before) << "loading changes nothing";
      s.set_int("v", 3);
      s.flush();
      EXPECT_EQ(TempFolder::read(folder / "prefs.json.bak"), backup) << "the last readable file stays the backup";
      s.set_int("v", 4);
      s.flush();
    }
    EXPECT_EQ(stored(folder.path()), 4);
    EXPECT_EQ(FilePreferenceStore(folder.path()).get_string("name", ""), "Ana");
    auto kept = KeptAside(folder.path(), "prefs.json");
    if (!c.main) {
      EXPECT_TRUE(kept.empty());
    } else if (c.main == "<folder>") {
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(TempFolder::read(kept[0] / "inside"), "someone's file");
    } else {
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(TempFolder::read(kept[0]), *c.main);
    }
  }
}

// Each damaged file gets a name of its own: a second damage is kept beside the first, never over it, and with no
// backup the entries that could be read are what the game gets.
TEST_F(DamagedStoreFilesTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  TempFolder folder;
  const std::string first = R"({"v": {"t": "int", "v": 7}, "Data": {"t": "strinG", "v": "x"}})";
  TempFolder::write(folder / "prefs.json", first);
  {
    FilePreferenceStore s(folder.path());
    EXPECT_EQ(s.get_int("v", -1), 7);
    EXPECT_FALSE(s.has_key("Data"));
    for (int v = 8; v <= 9; ++v) {
      s.set_int("v", v);
      s.flush();
    }
  }
  TempFolder::write(folder / "prefs.json", "{torn");
  {
    FilePreferenceStore s(folder.path());
    EXPECT_EQ(s.get_int("v", -1), 8) << "the backup";
    s.set_int("v", 10);
    s.flush();
  }
  auto kept = KeptAside(folder.path(), "prefs.json");
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> texts{TempFolder::read(kept[0]), TempFolder::read(kept[1])};
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts[0], first);
  EXPECT_EQ(texts[1], "{torn");
  EXPECT_EQ(stored(folder.path()), 10);
}

// The situations a flush can start from, and every step it takes in each: a step that fails makes the flush fail
// and leaves every file as it was; the values stay pending, and the next flush goes through.
TEST_F(DamagedStoreFilesTest, AFlushThatFailsAtAnyStepLeavesEveryFileAsItWas) {
  struct Situation {
    const char* name;
    std::function<void(const TempFolder&)> make;
    int loads;  // the version a fresh store reads
  };
  const Situation situations[] = {
      {"three good files", [](const TempFolder&) {}, 3},
      {"a damaged main file", [](const TempFolder& f) { TempFolder::write(f / "prefs.json", "{torn"); }, 2},
      {"a damaged backup", [](const TempFolder& f) { TempFolder::write(f / "prefs.json.bak", "{torn"); }, 3},
      {"no main file", [](const TempFolder& f) { fs::remove(f / "prefs.json"); }, 2},
      {"no spare", [](const TempFolder& f) { fs::remove(f / "prefs.json.tmp"); }, 3},
      {"a folder as the spare",
       [](const TempFolder& f) {
         fs::remove(f / "prefs.json.tmp");
         fs::create_directory(f / "prefs.json.tmp");
       },
       3},
  };
  const Step steps[] = {Step::KeepDamagedMain, Step::OpenSpare,       Step::WriteSpare, Step::MoveSpareAside,
                        Step::SwapMain,        Step::MoveBackupAside, Step::SwapBackup, Step::RenameIntoMain};
  for (const auto& situation : situations) {
    int reached = 0;
    for (Step step : steps) {
      SCOPED_TRACE(std::string(situation.name) + ", step " + std::to_string(static_cast<int>(step)));
      TempFolder folder;
      write_versions(folder.path(), 1, 3);
      situation.make(folder);
      const auto before = StoreSnapshot(folder.path());
      FilePreferenceStore s(folder.path());
      ASSERT_EQ(s.get_int("v", -1), situation.loads);
      s.set_int("v", 10);
      bool hit = false;
      s.set_step_hook([&](Step at) {
        if (at != step) return 0;
        hit = true;
        return EIO;
      });
      bool threw = false;
      try {
        s.flush();
      } catch (const PreferenceStoreError& e) {
        threw = true;
        EXPECT_TRUE(hit) << "failed at another step: " << e.what();
      }
      if (!hit) continue;  // a step this situation does not take
      EXPECT_TRUE(threw);
      ++reached;
      EXPECT_EQ(StoreSnapshot(folder.path()), before);
      EXPECT_TRUE(s.dirty());
      EXPECT_EQ(stored(folder.path()), situation.loads);
      s.set_step_hook(nullptr);
      EXPECT_NO_THROW(s.flush());
      EXPECT_EQ(stored(folder.path()), 10);
    }
    EXPECT_GE(reached, 3) << situation.name;
  }
}

// A folder sync that fails comes after the renames: the new file is in place, so the flush counts (rolling the
// values back would lose them while the disk holds them), and the error is logged once, not on every flush.
TEST_F(DamagedStoreFilesTest, AFailedFolderSyncIsLoggedOnceAndTheNewValuesCount) {
  TempFolder folder;
  std::vector<std::string> errors;
  auto token = Log::add_listener([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  {
    FilePreferenceStore s(folder.path());
    s.set_step_hook([](Step at) { return at == Step::SyncFolder ? EIO : 0; });
    for (int v = 1; v <= 5; ++v) {
      s.set_int("v", v);
      EXPECT_NO_THROW(s.flush());
      EXPECT_FALSE(s.dirty());
    }
    s.set_step_hook(nullptr);
    s.set_int("v", 6);
    s.flush();
  }
  Log::remove_listener(token);
  EXPECT_EQ(stored(folder.path()), 6);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot sync the folder"), std::string::npos);
}

// A file this process cannot read may still hold the player's save: it is never taken as the spare, written into
// or removed, whatever the main file holds. It leaves the backup's name only for a name of its own.
TEST_F(DamagedStoreFilesTest, AFileThatCannotBeReadIsNeverReusedOrRemoved) {
  struct Case {
    const char* name;
    const char* unreadable;  // the file made unreadable
    const char* main;        // "": as written; else the main file is replaced by this text
    bool remove_main;
  };
  const Case cases[] = {
      {"unreadable backup beside a good main", "prefs.json.bak", "", false},
      {"unreadable backup and no main", "prefs.json.bak", "", true},
      {"unreadable backup and a damaged main", "prefs.json.bak", "{torn", false},
      {"unreadable spare", "prefs.json.tmp", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    write_versions(folder.path(), 1, 3);
    if (c.remove_main) fs::remove(folder / "prefs.json");
    if (*c.main) TempFolder::write(folder / "prefs.json", c.main);
    const std::string locked = TempFolder::read(folder / c.unreadable);
    int code = support::AsPlainUser(folder.path(), [&] {
      if (chmod((folder / c.unreadable).c_str(), 0) != 0) return 10;
      FilePreferenceStore s(folder.path());
      for (int v = 20; v <= 23; ++v) {
        s.set_int("v", v);
        s.flush();
      }
      return 0;
    });
    ASSERT_EQ(code, 0);
    for (const auto& entry : fs::directory_iterator(folder.path())) chmod(entry.path().c_str(), 0600);
    EXPECT_EQ(stored(folder.path()), 23);
    // Still there byte for byte, kept aside under a name of its own once the turns would have reused it.
    auto kept = KeptAside(folder.path(), c.unreadable);
    ASSERT_EQ(kept.size(), 1u) << "the unreadable file was written over or removed";
    EXPECT_EQ(TempFolder::read(kept[0]), locked);
  }
}

// A full disk or a file-size limit refuses the write: the flush reports the store full, the files stay as they
// were, and the values stay pending for a later try.
TEST_F(DamagedStoreFilesTest, AFileSizeLimitRefusesTheWriteAndChangesNothing) {
  TempFolder folder;
  {
    FilePreferenceStore s(folder.path());
    for (int v = 1; v <= 3; ++v) {
      s.set_int("v", v);
      s.set_string("pad", std::string(2000, 'p'));
      s.flush();
    }
  }
  const auto before = StoreSnapshot(folder.path());
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    Log::set_echo(false);
    FilePreferenceStore s(folder.path());
    s.set_int("v", 4);
    s.set_string("pad", std::string(3000, 'q'));
    try {
      s.flush();
      _exit(1);
    } catch (const PreferenceStoreError& e) {
      _exit(e.kind() == PreferenceStoreError::Kind::Full && s.dirty() ? 0 : 2);
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto after = StoreSnapshot(folder.path());
  // The spare is scratch and may be torn; the main file and the backup are as they were.
  after.erase("prefs.json.tmp");
  auto expected = before;
  expected.erase("prefs.json.tmp");
  EXPECT_EQ(after, expected);
  EXPECT_EQ(stored(folder.path()), 3);
}

// While writes are held nothing reaches the disk, not even at close.
TEST_F(DamagedStoreFilesTest, HeldWritesLeaveTheFilesAsTheyWere) {
  TempFolder folder;
  write_versions(folder.path(), 1, 3);
  const auto before = StoreSnapshot(folder.path());
  {
    FilePreferenceStore s(folder.path());
    s.hold_writes();
    s.set_int("v", 4);
    try {
      s.flush();
      ADD_FAILURE() << "a held store wrote";
    } catch (const PreferenceStoreError& e) {
      EXPECT_EQ(e.kind(), PreferenceStoreError::Kind::Failed);
    }
    EXPECT_TRUE(s.writes_held());
  }
  EXPECT_EQ(StoreSnapshot(folder.path()), before);
}

// An emptied store is written to both names, so it stays empty: an empty main beside a full backup is damage.
TEST_F(DamagedStoreFilesTest, AnEmptiedStoreStaysEmpty) {
  TempFolder folder;
  write_versions(folder.path(), 1, 3);
  {
    FilePreferenceStore s(folder.path());
    s.delete_all();
    s.flush();
  }
  FilePreferenceStore s(folder.path());
  EXPECT_FALSE(s.has_key("v"));
  EXPECT_FALSE(s.has_key("name"));
  EXPECT_TRUE(KeptAside(folder.path(), "prefs.json").empty());
}

// A file that reads whole but holds none of the records the game cannot be without, beside a backup that holds
// them, is a stray file rather than a new player: it is kept aside like damage and the backup loads.
TEST_F(DamagedStoreFilesTest, AMainFileWithoutTheVitalRecordsBesideABackupWithThemIsDamage) {
  const std::string stray = R"({"volume": {"t": "float", "v": 0.5}})";
  struct Case {
    const char* what;
    std::optional<std::string> main;  // nothing: the main file as written
    bool backupHoldsThem = true;
    int loads;
    bool keptAside;
  } cases[] = {
      {"a stray file beside a good backup", stray, true, 1, true},
      {"the main file holds them", std::nullopt, true, 2, false},
      {"neither holds them", stray, false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    write_versions(folder.path(), 1, 2);
    if (!c.backupHoldsThem) TempFolder::write(folder / "prefs.json.bak", stray);
    if (c.main) TempFolder::write(folder / "prefs.json", *c.main);
    const std::string main = TempFolder::read(folder / "prefs.json");
    {
      FilePreferenceStore s(folder.path());
      s.set_vital_keys({"v", "other"});
      EXPECT_EQ(s.get_int("v", -1), c.loads);
      s.set_int("w", 1);
      s.flush();
    }
    const auto kept = KeptAside(folder.path(), "prefs.json");
    ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u);
    if (c.keptAside) {
      EXPECT_EQ(TempFolder::read(kept[0]), main) << "kept as it was";
    }
    EXPECT_EQ(stored(folder.path()), c.loads);
  }
}

}  // namespace
