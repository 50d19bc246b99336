#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/wiring/GameLayers.h"
#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "economy/StoreController.h"
#include "economy/StrangeChestController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/services/Config.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteSettings.h"
#include "goals/AchievementController.h"
#include "services/ReportController.h"

namespace gametest {

// Every log line, in order, with its level.
class LogLines {
 public:
  LogLines() {
    engine::Log::set_echo(false);
    token_ = engine::Log::add_listener([this](engine::LogLevel level, const std::string& m, const std::string&) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, m});
    });
  }
  ~LogLines() {
    engine::Log::remove_listener(token_);
    engine::Log::set_echo(true);
  }
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The texts holding `needle`, in order.
  std::vector<std::string> with(const std::string& needle) const {
    std::vector<std::string> out;
    for (auto& l : lines())
      if (l.text.find(needle) != std::string::npos) out.push_back(l.text);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  engine::Log::ListenerToken token_ = 0;
};

// A clean engine, an empty preference store and no game state left from
// another test.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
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
  ~GameTest() override {
    ResetGame();
    engine::Platform::reset();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

 public:
  // Every facade joined the process-state registry when its state was made; the layers are joined again after.
  static void ResetGame() {
    engine::ProcessState::reset_all();
    app::ConnectGameLayers();
  }

 protected:
  static int& folderCount() {
    static int count = 0;
    return count;
  }

  std::filesystem::path dataFolder;
  std::vector<std::string> scenesLoaded;
  LogLines log;
  engine::HeadlessApp app;
};

}  // namespace gametest
