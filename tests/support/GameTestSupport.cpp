#include "core/GameTestSupport.h"

namespace gametest {

LogLines::LogLines() {
  engine::Log::set_echo(false);
  token_ = engine::Log::add_listener([this](engine::LogLevel level, const std::string& m, const std::string&) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, m});
  });
}

LogLines::~LogLines() {
  engine::Log::remove_listener(token_);
  engine::Log::set_echo(true);
}

std::vector<LogLines::Line> LogLines::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogLines::with(const std::string& needle) const {
  std::vector<std::string> out;
  for (auto& l : lines())
    if (l.text.find(needle) != std::string::npos) out.push_back(l.text);
  return out;
}

GameTest::GameTest() {
  ResetGame();
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
  // The encrypted store asks for the device id: keep it out of the user's data folder.
  dataFolder = std::filesystem::temp_directory_path() /
               ("glimmora-gametest-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount()));
  // Process ids come round again: a folder a killed run left under this name must not leak into this one.
  std::error_code stale;
  std::filesystem::remove_all(dataFolder, stale);
  engine::Platform::set_data_folder(dataFolder);
}

GameTest::~GameTest() {
  ResetGame();
  engine::Platform::reset();
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
}

void GameTest::ResetGame() {
  engine::ProcessState::reset_all();
  app::ConnectGameLayers();
}

int& GameTest::folderCount() {
  static int count = 0;
  return count;
}

}  // namespace gametest
