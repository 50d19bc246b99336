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
  LogLines();
  ~LogLines();
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines() const;
  // The texts holding `needle`, in order.
  std::vector<std::string> with(const std::string& needle) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  engine::Log::ListenerToken token_ = 0;
};

// A clean engine, an empty preference store and no game state left from
// another test.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

 public:
  // Every facade joined the process-state registry when its state was made; the layers are joined again after.
  static void ResetGame();

 protected:
  static int& folderCount();

  std::filesystem::path dataFolder;
  std::vector<std::string> scenesLoaded;
  LogLines log;
  engine::HeadlessApp app;
};

}  // namespace gametest
