#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/PreferenceStoreError.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

class FilePreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::set_echo(false); }
  void TearDown() override { Log::set_echo(true); }

  // A store holding {"v": version} flushed to disk, so main and backup exist.
  void write_versions(int first, int last) {
    FilePreferenceStore s(folder_.path());
    for (int v = first; v <= last; ++v) {
      s.set_int("v", v);
      s.flush();
    }
  }
  int loaded_version() { return FilePreferenceStore(folder_.path()).get_int("v", -1); }

  TempFolder folder_;
};

TEST_F(FilePreferenceStoreTest, RoundTripKeepsEveryValueExactly) {
  const std::string not_utf8("\xff\xfe\x00z", 4);
  {
    FilePreferenceStore s(folder_.path() / "sub" / "dir");  // created on flush
    s.set_int("max", std::numeric_limits<int>::max());
    s.set_int("min", std::numeric_limits<int>::min());
    s.set_float("third", 1.f / 3.f);
    s.set_float("tiny", std::numeric_limits<float>::denorm_min());
    s.set_float("nan", std::numeric_limits<float>::quiet_NaN());
    s.set_float("-inf", -std::numeric_limits<float>::infinity());
    s.set_string("unicode key \xc3\xa9", "l\xc3\xa0 \"quoted\"\n\ttab");
    s.set_string("bytes", not_utf8);
    s.flush();
  }
  FilePreferenceStore s(folder_.path() / "sub" / "dir");
  EXPECT_EQ(s.get_int("max", 0), std::numeric_limits<int>::max());
  EXPECT_EQ(s.get_int("min", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(s.get_float("third", 0), 1.f / 3.f);
  EXPECT_EQ(s.get_float("tiny", 0), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(s.get_float("nan", 0)));
  EXPECT_EQ(s.get_float("-inf", 0), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(s.get_string("unicode key \xc3\xa9", ""), "l\xc3\xa0 \"quoted\"\n\ttab");
  EXPECT_EQ(s.get_string("bytes", ""), not_utf8);
  EXPECT_FALSE(s.dirty());
}

TEST_F(FilePreferenceStoreTest, ValuesReachTheDiskOnlyOnFlushOrClose) {
  auto s = std::make_unique<FilePreferenceStore>(folder_.path());
  s->set_int("a", 1);
  EXPECT_FALSE(fs::exists(s->main_path()));
  s->flush();
  s->set_int("a", 2);
  EXPECT_EQ(FilePreferenceStore(folder_.path()).get_int("a", 0), 1);
  s.reset();  // closing flushes
  EXPECT_EQ(FilePreferenceStore(folder_.path()).get_int("a", 0), 2);
}

TEST_F(FilePreferenceStoreTest, ReadsTheDocumentedFileForm) {
  TempFolder::write(folder_ / "prefs.json", R"({
    "runs": {"t": "int", "v": 3},
    "volume": {"t": "float", "v": 0.5},
    "name": {"t": "string", "v": "Ana"},
    "raw": {"t": "hex", "v": "00ff"},
    "odd": {"t": "colour", "v": 1},
    "wrong": {"t": "int", "v": "3"},
    "huge": {"t": "int", "v": 4294967296}
  })");
  FilePreferenceStore s(folder_.path());
  EXPECT_EQ(s.get_int("runs", 0), 3);
  EXPECT_EQ(s.get_float("volume", 0), 0.5f);
  EXPECT_EQ(s.get_string("name", ""), "Ana");
  EXPECT_EQ(s.get_string("raw", ""), std::string("\x00\xff", 2));
  // With no backup to fall back to, what could be read is kept and the entries in other forms are left out.
  EXPECT_FALSE(s.has_key("odd"));
  EXPECT_FALSE(s.has_key("wrong"));
  EXPECT_FALSE(s.has_key("huge"));
}

TEST_F(FilePreferenceStoreTest, FlushKeepsThePreviousFileAsBackup) {
  write_versions(1, 2);
  auto backup = FilePreferenceStore::parse(TempFolder::read(folder_ / "prefs.json.bak"));
  ASSERT_TRUE(backup);
  EXPECT_EQ(std::get<int>(backup->at("v")), 1);
  EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
  EXPECT_EQ(loaded_version(), 2);
}

TEST_F(FilePreferenceStoreTest, BackupRestoreIsWrittenBackWithoutAnyChange) {
  write_versions(1, 2);
  fs::remove(folder_ / "prefs.json");
  { FilePreferenceStore s(folder_.path()); }
  EXPECT_TRUE(fs::exists(folder_ / "prefs.json"));
  EXPECT_EQ(loaded_version(), 1);
}

TEST_F(FilePreferenceStoreTest, TornTempFileIsIgnored) {
  write_versions(1, 2);
  TempFolder::write(folder_ / "prefs.json.tmp", "{\"v\": {\"t\": \"int\", \"v\": 99");
  EXPECT_EQ(loaded_version(), 2);
  // and the next flush writes over it
  write_versions(3, 3);
  EXPECT_EQ(loaded_version(), 3);
  auto backup = FilePreferenceStore::parse(TempFolder::read(folder_ / "prefs.json.bak"));
  ASSERT_TRUE(backup);
  EXPECT_EQ(std::get<int>(backup->at("v")), 2);
}

// The three files take turns: each flush leaves the newest content in the main file and the one before in the
// backup, and a shorter document written over a longer old file keeps nothing of its tail.
TEST_F(FilePreferenceStoreTest, FlushesRotateTheFilesAndShortenTheReusedOne) {
  auto inode = [&](const char* name) { return fs::exists(folder_ / name) ? TempFolder::inode(folder_ / name) : 0; };
  FilePreferenceStore s(folder_.path());
  std::set<unsigned long> files;
  for (int v = 1; v <= 7; ++v) {
    s.set_int("v", v);
    // Long and short documents in turn, so the reused file is sometimes longer than the new one.
    s.set_string("pad", std::string(v % 2 ? 40000 : 10, 'p'));
    s.flush();
    EXPECT_EQ(loaded_version(), v);
    auto main = FilePreferenceStore::parse(TempFolder::read(folder_ / "prefs.json"));
    ASSERT_TRUE(main) << "flush " << v;
    EXPECT_EQ(std::get<std::string>(main->at("pad")).size(), v % 2 ? 40000u : 10u);
    if (v > 1) {
      auto backup = FilePreferenceStore::parse(TempFolder::read(folder_ / "prefs.json.bak"));
      ASSERT_TRUE(backup) << "flush " << v;
      EXPECT_EQ(std::get<int>(backup->at("v")), v - 1);
    }
    if (v >= 3) {
      for (const char* name : {"prefs.json", "prefs.json.bak", "prefs.json.tmp"}) files.insert(inode(name));
    }
  }
  EXPECT_EQ(files.size(), 3u) << "a flush made or freed a file";
}

// The file is written by hand for speed; it must stay exactly what a JSON library writes for the document.
TEST_F(FilePreferenceStoreTest, TheFileIsTheTabIndentedJsonOfTheDocument) {
  MemoryPreferenceStore::Map values{
      {"b64", std::string("rmlbDnT6cSMNgbH0NdHqFQ==")},
      {"escaped", std::string("quote \" back \\ tab \t nl \n bell \x07 del \x7f")},
      {"utf8", std::string("Gr\xC3\xBC\xC3\x9F"
                           "e")},
      {"bytes", std::string("\xff\xfe\x00z", 4)},
      {"int", -12},
      {"float", 0.3f},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"inf", -std::numeric_limits<float>::infinity()},
      {"key \"with\" quotes", std::string()},
  };
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      doc[key] = {{"t", "int"}, {"v", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      if (std::isnan(*f))
        doc[key] = {{"t", "float"}, {"v", "nan"}};
      else if (std::isinf(*f))
        doc[key] = {{"t", "float"}, {"v", "-inf"}};
      else
        doc[key] = {{"t", "float"}, {"v", static_cast<double>(*f)}};
    } else if (key == "bytes") {
      doc[key] = {{"t", "hex"}, {"v", "fffe007a"}};
    } else {
      doc[key] = {{"t", "string"}, {"v", std::get<std::string>(value)}};
    }
  }
  EXPECT_EQ(FilePreferenceStore::serialize(values), doc.dump(1, '\t'));
  EXPECT_EQ(FilePreferenceStore::serialize({}), "{}");
  auto back = FilePreferenceStore::parse(FilePreferenceStore::serialize(values));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), values.size());
  EXPECT_EQ(std::get<std::string>(back->at("escaped")), std::get<std::string>(values.at("escaped")));
  EXPECT_EQ(std::get<std::string>(back->at("bytes")), std::get<std::string>(values.at("bytes")));
}

TEST_F(FilePreferenceStoreTest, BothFilesUnreadableStartsEmpty) {
  TempFolder::write(folder_ / "prefs.json", "x");
  TempFolder::write(folder_ / "prefs.json.bak", "y");
  FilePreferenceStore s(folder_.path());
  EXPECT_FALSE(s.has_key("v"));
}

// What the store holds is not what was stored only when a store file is there and none reads whole.
TEST_F(FilePreferenceStoreTest, TellsWhenNoStoreFileReadsWhole) {
  const std::string whole = R"({"v": {"t": "int", "v": 1}})", cut = R"({"v": {"t": "in)", odd = R"({"v": {"t": "x"}})";
  struct Case {
    const char* name;
    const char* main;  // null: no file
    const char* backup;
    bool unreadable;
  };
  const Case cases[] = {
      {"no files", nullptr, nullptr, false},
      {"both whole", whole.c_str(), whole.c_str(), false},
      {"an empty store", "{}", "{}", false},
      {"the main file cut short", cut.c_str(), whole.c_str(), false},
      {"the backup cut short", whole.c_str(), cut.c_str(), false},
      {"both cut short", cut.c_str(), cut.c_str(), true},
      {"the main file cut short, no backup", cut.c_str(), nullptr, true},
      {"no main file, the backup cut short", nullptr, cut.c_str(), true},
      {"an entry of another form, no backup", odd.c_str(), nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.main) TempFolder::write(folder / "prefs.json", c.main);
    if (c.backup) TempFolder::write(folder / "prefs.json.bak", c.backup);
    FilePreferenceStore s(folder.path());
    EXPECT_EQ(s.stored_values_unreadable(), c.unreadable);
    s.hold_writes();  // the files stay as they are
  }
  // A folder in the main file's place is no more readable than a file cut short.
  TempFolder folder;
  std::filesystem::create_directory(folder / "prefs.json");
  TempFolder::write(folder / "prefs.json.bak", cut);
  EXPECT_TRUE(FilePreferenceStore(folder.path()).stored_values_unreadable());
}

TEST_F(FilePreferenceStoreTest, FailedWriteThrowsTheStoreErrorAndStaysPending) {
  TempFolder::write(folder_ / "blocker", "a file where the folder should be");
  FilePreferenceStore s(folder_ / "blocker" / "prefs");
  s.set_int("a", 1);
  try {
    s.flush();
    FAIL() << "expected a failed flush";
  } catch (const PreferenceStoreError& e) {
    EXPECT_EQ(e.kind(), PreferenceStoreError::Kind::Failed);
  }
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.get_int("a", 0), 1);
}

TEST_F(FilePreferenceStoreTest, KeyThatIsNotTextIsAProgrammingError) {
  FilePreferenceStore s(folder_.path());
  EXPECT_THROW(s.set_int(std::string("\xc3", 1), 1), std::logic_error);
  EXPECT_THROW(s.set_string("\xed\xa0\x80", "surrogate"), std::logic_error);
  EXPECT_FALSE(s.dirty());
}

// Kills a writer at arbitrary moments: whatever is on disk must load as one of
// the versions it wrote, never as an empty or torn store. Some rounds start
// from a torn main file, so the first flush takes the corrupt file's path.
TEST_F(FilePreferenceStoreTest, KillDuringFlushesLeavesOldOrNewContent) {
  write_versions(0, 1);
  for (int round = 0; round < 12; ++round) {
    if (round % 3 == 2) TempFolder::write(folder_ / "prefs.json", "{\"v\": {\"t\": \"int\", \"v\": ");
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_fds[0]);
      FilePreferenceStore s(folder_.path());
      int base = s.get_int("v", -1);
      for (int v = base + 1;; ++v) {
        s.set_int("v", v);
        s.set_string("pad", std::string(static_cast<std::size_t>(v % 7) * 4096, 'x'));
        s.flush();
        if (v == base + 1) (void)!write(pipe_fds[1], "x", 1);  // at least one flush done
      }
    }
    close(pipe_fds[1]);
    char byte;
    ASSERT_EQ(read(pipe_fds[0], &byte, 1), 1);
    close(pipe_fds[0]);
    usleep(static_cast<useconds_t>(200 + round * 370));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    FilePreferenceStore s(folder_.path());
    int v = s.get_int("v", -1);
    ASSERT_GE(v, 1) << "round " << round;
    EXPECT_EQ(s.get_string("pad", "?").size(), static_cast<std::size_t>(v % 7) * 4096) << "round " << round;
  }
}

// The spare file is rewritten in place, so it must be ours alone: a spare that is another name of the main or
// the backup file, or a link out of the folder, would have the write land in that file.
TEST_F(FilePreferenceStoreTest, ASpareSharedWithAnotherFileIsReplacedNotWrittenThrough) {
  struct Case {
    const char* name;
    const char* link_to;  // inside the folder; nullptr: a symbolic link to a file outside it
    bool hard;
  };
  const Case cases[] = {
      {"hard link to the main file", "prefs.json", true},
      {"hard link to the backup", "prefs.json.bak", true},
      {"symbolic link to the main file", "prefs.json", false},
      {"symbolic link out of the folder", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder, outside;
    const std::string outside_text = "someone else's file";
    TempFolder::write(outside / "other", outside_text);
    {
      FilePreferenceStore s(folder.path());
      for (int v = 1; v <= 2; ++v) {
        s.set_int("v", v);
        s.flush();
      }
    }
    fs::path target = c.link_to ? folder / c.link_to : outside / "other";
    fs::remove(folder / "prefs.json.tmp");
    if (c.hard)
      fs::create_hard_link(target, folder / "prefs.json.tmp");
    else
      fs::create_symlink(target, folder / "prefs.json.tmp");

    // Two flushes: a shared spare that is swapped in leaves the next spare shared in turn.
    FilePreferenceStore s(folder.path());
    for (int v = 3; v <= 4; ++v) {
      s.set_int("v", v);
      s.flush();
      EXPECT_EQ(FilePreferenceStore(folder.path()).get_int("v", -1), v);
      EXPECT_FALSE(fs::is_symlink(folder / "prefs.json"));
      auto backup = FilePreferenceStore::parse(TempFolder::read(folder / "prefs.json.bak"));
      ASSERT_TRUE(backup);
      EXPECT_EQ(std::get<int>(backup->at("v")), v - 1) << "the last good content was written over";
    }
    EXPECT_EQ(TempFolder::read(outside / "other"), outside_text);
  }
}
