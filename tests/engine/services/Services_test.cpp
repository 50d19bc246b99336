/*
 * Starts all engine services from launch options and checks that each one received its part:
 * configuration, seed, data folder, platform backend, remote settings and preferences. The
 * services are shared by the whole process, so the fixture puts them back to a neutral state after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/Services.h"
#include "support/TempFolder.h"

using namespace engine;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::set_echo(false); }
  void TearDown() override {
    // Replaces any store opened on folder_, which is destroyed only after TearDown has run.
    Preferences::set_store(nullptr);
    Platform::reset();
    Platform::set_backend(std::make_unique<HeadlessPlatformBackend>());
    Config::instance().clear();
    RemoteSettings::instance().set_source("");
    RemoteSettings::instance().clear();
    Log::set_echo(true);
  }
  TempFolder folder_;
};

TEST_F(ServicesTest, StartWiresTheCommandLineIntoEveryService) {
  // Both files must exist before start(), which reads the configuration and then fetches from the
  // source named in it.
  TempFolder::write(folder_ / "game.json", R"({"appVersion": "2.0.1", "remoteSettingsSource": ")" +
                                               (folder_ / "remote.json").string() + R"("})");
  TempFolder::write(folder_ / "remote.json", R"({"IdQuota": 5})");
  LaunchOptions options;
  options.headless = true;
  options.data_dir = (folder_ / "data").string();
  options.config_file = (folder_ / "game.json").string();
  options.seed = 42;
  Services::start(options, folder_ / "assets");

  EXPECT_EQ(Platform::app_version(), "2.0.1");
  EXPECT_EQ(Random::instance().current_seed(), 42u);
  // Holds only while nothing has drawn from the shared generator since start() seeded it.
  EXPECT_EQ(Random(42).range(0, 1000), Random::instance().range(0, 1000));
  EXPECT_EQ(Platform::data_folder(), folder_ / "data");
  EXPECT_NE(dynamic_cast<HeadlessPlatformBackend*>(&Platform::backend()), nullptr);
  // The source is a file, so its values are there without any polling.
  EXPECT_EQ(RemoteSettings::instance().get_int("IdQuota", -10), 5);

  // With a data folder the preferences persist there, also when headless.
  Preferences::set_int("runs", 1);
  Services::stop();
  // A new store on the same folder can see the value only if it reached the disk, at the latest in
  // stop().
  EXPECT_EQ(FilePreferenceStore(folder_ / "data").get_int("runs", 0), 1);
}

TEST_F(ServicesTest, HeadlessWithoutDataFolderKeepsPreferencesInMemory) {
  LaunchOptions options;
  options.headless = true;
  Services::start(options, folder_ / "assets");
  EXPECT_EQ(dynamic_cast<FilePreferenceStore*>(&Preferences::store()), nullptr);
  // No configured source and no assets folder, so start() has nothing to fetch.
  EXPECT_EQ(RemoteSettings::instance().key_count(), 0u);
}
