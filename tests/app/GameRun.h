#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

// Runs of the built game as a player starts it, for the tests of what happens between runs.
namespace gamerun {

namespace fs = std::filesystem;

inline fs::path Executable() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "glimmora"; }

inline std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct GameRun {
  int exitCode = -1;  // -1: killed by a signal
  std::string log;
};

// Runs the game headless on `folder` for `seconds` of game time, with `extra` arguments; `prepare` runs in the
// child just before the game starts. The output comes through a pipe: a file-size limit would cut a log file short.
inline GameRun RunGame(const fs::path& folder, double seconds, const std::function<void()>& prepare = {},
                       const std::vector<std::string>& extra = {}) {
  std::vector<std::string> words{Executable().string(), "--headless", "--data-dir",
                                 folder.string(),       "--run-for",  std::to_string(seconds)};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  args.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    // A plain board: the runs that play a new player's first minutes switch them on in `prepare`.
    setenv("GLIMMORA_FIRST_MINUTES", "off", 1);
    if (prepare) prepare();
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  GameRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.log.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The arguments of a run that buys the store's first diamond pack by taps (the top bar's store button, then the
// pack's price, below the mega tap of a second session), with `settings` as its configuration file.
inline std::vector<std::string> ScriptedBuy(const fs::path& folder, const std::string& settings) {
  std::ofstream(folder / "settings.json", std::ios::trunc) << settings;
  std::ofstream(folder / "taps.txt", std::ios::trunc) << "1.0 tap 425 915\n2.5 tap 420 312\n";
  return {"--config", (folder / "settings.json").string(), "--input", (folder / "taps.txt").string()};
}

inline std::size_t Count(const std::string& text, const std::string& needle) {
  std::size_t n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// A record as the next start reads it from the folder's store; null when there is none.
inline nlohmann::json StoredRecord(const fs::path& folder, const char* key) {
  engine::Platform::reset();  // a run in this process may have left a throw-away device id
  engine::Platform::set_data_folder(folder);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
  std::optional<std::string> text = SaveController::LoadPrefText(key);
  engine::Preferences::set_store(nullptr);
  engine::Platform::reset();
  if (!text) return nullptr;
  return nlohmann::json::parse(*text, nullptr, false);
}

// Changes a stored record as the next start reads it; false when there is none or it is no JSON.
inline bool EditStoredRecord(const fs::path& folder, const char* key,
                             const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json record = StoredRecord(folder, key);
  if (record.is_discarded() || record.is_null()) return false;
  change(record);
  engine::Platform::set_data_folder(folder);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
  const bool saved = SaveController::SavePrefText(key, record.dump());
  engine::Preferences::flush();
  engine::Preferences::set_store(nullptr);
  engine::Platform::reset();
  return saved;
}

// A test of runs of the built game: skipped while the game is not built, with a fresh folder of its own and the
// log quiet, since each run's own log is what the test reads.
class GameRunTest : public ::testing::Test {
 protected:
  explicit GameRunTest(std::string name) : name(std::move(name)) {}
  void SetUp() override {
    if (!fs::exists(Executable())) GTEST_SKIP() << "not built: " << Executable();
    engine::Log::set_echo(false);
    folder = fs::temp_directory_path() / ("glimmora-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    engine::Log::set_echo(true);
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  fs::path folder;

 private:
  std::string name;
};

}  // namespace gamerun
