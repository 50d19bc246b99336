#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "core/save/SaveController.h"
#include "core/save/SaveWriter.h"
#include "engine/json/Json.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr const char* ChildFolderVariable = "GLIMMORA_CRASH_CHILD_FOLDER";
// Set when the child saves as a window's autosave does: batches handed to the writer thread, not waited for.
constexpr const char* ChildWriterVariable = "GLIMMORA_CRASH_CHILD_WRITER";

void UseFolder(const fs::path& folder) {
  engine::Platform::set_data_folder(folder);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
}

// The stored counter, or -1 when there is no save yet; fails the test on a torn or unreadable store.
long long ReadStoredCounter(const char* key = "Data") {
  if (!SaveController::HasSaveGame(key)) return -1;
  auto text = SaveController::LoadPrefText(key);
  EXPECT_TRUE(text.has_value());
  if (!text) return -1;
  auto dom = engine::json::try_parse(*text);
  EXPECT_TRUE(dom.has_value()) << *text;
  if (!dom) return -1;
  EXPECT_EQ((*dom)["padding"].get<std::string>().size(), 20000u);
  return (*dom)["counter"].get<long long>();
}

// Opens the store as a new start would, and closes it again before the next child runs.
long long ReadCounter(const fs::path& folder, long long& history) {
  UseFolder(folder);
  long long counter = ReadStoredCounter();
  history = ReadStoredCounter("PlayersHistoryData");
  engine::Preferences::set_store(nullptr);
  return counter;
}

// Run by the test below in a child process: saves a growing counter until killed.
TEST(CrashSafetyChild, SavesUntilKilled) {
  const char* folder = std::getenv(ChildFolderVariable);
  if (!folder) GTEST_SKIP() << "only run as the child of the crash test";
  UseFolder(folder);
  long long counter = ReadStoredCounter();
  std::string padding(20000, 'p');
  const bool throughTheWriter = std::getenv(ChildWriterVariable) != nullptr;
  if (throughTheWriter) SaveWriter::SetThreaded(true);
  bool first = true;
  while (true) {
    ++counter;
    nlohmann::json doc{{"counter", counter}, {"padding", padding}};
    if (throughTheWriter) {
      SaveWriter::InBackground background;
      SaveWriter::Batch batch;
      SaveController::SavePrefText("Data", doc.dump());
      SaveController::SavePrefText("PlayersHistoryData", doc.dump());
    } else {
      SaveController::SavePrefText("Data", doc.dump());
    }
    // Tells the parent that saves are under way, so its kill lands in one of them; the writer's first write is
    // on disk by then.
    if (first && throughTheWriter) SaveWriter::Wait();
    if (first) std::ofstream(fs::path(folder) / "ready") << "1";
    first = false;
  }
}

TEST(CrashSafety, AStoreKilledInTheMiddleOfSavesAlwaysReloads) {
  fs::path folder = fs::temp_directory_path() / ("glimmora-crash-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "device-id") << "0123456789abcdef0123456789abcdef\n";

  std::string exe = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=CrashSafetyChild.SavesUntilKilled";
  // Built by appending: GCC 12 at -O2 warns falsely about the chained concatenation's temporaries.
  std::string env = ChildFolderVariable;
  env += '=';
  env += folder.string();
  std::string writerEnv = ChildWriterVariable;
  writerEnv += "=1";
  std::mt19937 random(12345);
  long long last = -1;
  for (int run = 0; run < 40; ++run) {
    std::vector<char*> argv{exe.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(env.data());
    // Every other child saves through the writer thread.
    if (run % 2) envp.push_back(writerEnv.data());
    envp.push_back(nullptr);
    fs::remove(folder / "ready");
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    for (int wait = 0; wait < 60000 && !fs::exists(folder / "ready"); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Only where the kill lands varies; what is checked does not depend on it.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    long long history = -1;
    long long counter = ReadCounter(folder, history);
    EXPECT_GE(counter, last) << "run " << run << ": the store went back in time";
    // Both records of a batch reach the disk in the same write.
    if (run % 2) {
      EXPECT_EQ(history, counter) << "run " << run;
    }
    last = counter;
  }
  EXPECT_GT(last, 0);
  engine::Preferences::set_store(nullptr);
  engine::Platform::reset();
  fs::remove_all(folder);
}

}  // namespace
