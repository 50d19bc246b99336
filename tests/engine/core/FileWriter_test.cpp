#include "engine/core/FileWriter.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

fs::path Scratch(const fs::path& file) { return file.string() + ".tmp"; }

// Whatever stands at the file's name or its scratch name, the file ends up a regular file of the owner's alone with
// the new bytes, nothing outside is written through, and no scratch file is left.
TEST(FileWriter, ReplaceMakesTheFileAnewWhateverStandsAtEitherName) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> plant;
  };
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}},
      {"the last file, readable by all",
       [](auto& file, auto&) {
         TempFolder::write(file, "old");
         ::chmod(file.c_str(), 0644);
       }},
      {"a scratch file left behind", [](auto& file, auto&) { TempFolder::write(Scratch(file), "half"); }},
      {"a link at the scratch name", [](auto& file, auto& outside) { fs::create_symlink(outside, Scratch(file)); }},
      {"a link at the file's name", [](auto& file, auto& outside) { fs::create_symlink(outside, file); }},
      {"a FIFO at the scratch name", [](auto& file, auto&) { ASSERT_EQ(::mkfifo(Scratch(file).c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    TempFolder folder("filewriter");
    const fs::path file = folder / "store.json", outside = folder / "theirs";
    TempFolder::write(outside, "someone else's");
    ::chmod(outside.c_str(), 0640);
    c.plant(file, outside);

    ASSERT_TRUE(FileWriter::replace(file, "new")) << c.name << ": " << std::strerror(errno);
    EXPECT_EQ(TempFolder::read(file), "new") << c.name;
    EXPECT_FALSE(fs::is_symlink(file)) << c.name;
    EXPECT_EQ(ModeOf(file), 0600u) << c.name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(Scratch(file)))) << c.name;
    EXPECT_EQ(TempFolder::read(outside), "someone else's") << c.name;
    EXPECT_EQ(ModeOf(outside), 0640u) << c.name;
  }
}

// Run in a child, whose file size limit stands for a full disk: a write refused part way leaves the last file whole
// and no scratch file, with the error number the disk gave.
TEST(FileWriter, AFullDiskLeavesTheLastFileWholeAndNoScratch) {
  TempFolder folder("filewriter-full");
  const fs::path file = folder / "save.json", scratch = Scratch(file);
  TempFolder::write(file, "the last save");
  const std::string bytes(64 * 1024, 'x');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = FileWriter::replace(file, bytes);
    ::_exit(written ? 100 : errno == EFBIG ? 0 : 101);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "100: it took; 101: another error than EFBIG";
  EXPECT_EQ(TempFolder::read(file), "the last save");
  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch)));
}

TEST(FileWriter, AFailedRenameLeavesNoScratch) {
  TempFolder folder("filewriter-rename");
  const fs::path file = folder / "store";
  fs::create_directories(file / "inside");
  EXPECT_FALSE(FileWriter::replace(file, "bytes"));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Scratch(file))));
}

// In a folder opened once: a taken name, whether a file or a link, is left as it is, and a new one is the owner's.
TEST(FileWriter, CreateAtNeverTakesANameThatIsThere) {
  TempFolder folder("filewriter-at");
  const int dir = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0);
  TempFolder::write(folder / "taken.txt", "first");
  TempFolder::write(folder / "theirs", "someone else's");
  fs::create_symlink(folder / "theirs", folder / "link.txt");

  for (const char* name : {"taken.txt", "link.txt"}) {
    EXPECT_FALSE(FileWriter::create_at(dir, name, "second")) << name;
    EXPECT_EQ(errno, EEXIST) << name;
  }
  EXPECT_EQ(TempFolder::read(folder / "taken.txt"), "first");
  EXPECT_EQ(TempFolder::read(folder / "theirs"), "someone else's");
  EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));

  ASSERT_TRUE(FileWriter::create_at(dir, "new.txt", "report"));
  EXPECT_EQ(TempFolder::read(folder / "new.txt"), "report");
  EXPECT_EQ(ModeOf(folder / "new.txt"), 0600u);
  ::close(dir);
}

// The bytes (or the link, the folder) move to "<name>.corrupt-<unix time>"; nothing there is an error, not a name.
TEST(FileWriter, KeepAsideMovesWhatStandsAtTheNameToACorruptName) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> plant;
    std::function<bool(const fs::path& aside)> kept;
  };
  const Case cases[] = {
      {"a damaged file", [](auto& file, auto&) { TempFolder::write(file, "{broken"); },
       [](auto& aside) { return TempFolder::read(aside) == "{broken"; }},
      {"a link", [](auto& file, auto& outside) { fs::create_symlink(outside, file); },
       [](auto& aside) { return fs::is_symlink(aside); }},
      {"a folder", [](auto& file, auto&) { fs::create_directory(file); },
       [](auto& aside) { return fs::is_directory(aside); }},
  };
  for (const Case& c : cases) {
    TempFolder folder("filewriter-aside");
    const fs::path file = folder / "pending.json", outside = folder / "theirs";
    TempFolder::write(outside, "someone else's");
    c.plant(file, outside);
    const std::optional<fs::path> aside = FileWriter::keep_aside(file);
    ASSERT_TRUE(aside) << c.name;
    EXPECT_EQ(aside->parent_path(), folder.path()) << c.name;
    const std::string name = aside->filename().string(), prefix = "pending.json.corrupt-";
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
    EXPECT_GT(name.size(), prefix.size()) << name;
    EXPECT_EQ(name.find_first_not_of("0123456789", prefix.size()), std::string::npos) << name;
    EXPECT_TRUE(c.kept(*aside)) << c.name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << c.name;
    EXPECT_EQ(TempFolder::read(outside), "someone else's") << c.name;
  }
  TempFolder folder("filewriter-aside");
  EXPECT_FALSE(FileWriter::keep_aside(folder / "missing"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace engine
