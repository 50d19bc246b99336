#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/startup/GameScenes.h"
#include "board/CreaturesDB.h"
#include "core/GameTestSupport.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/SceneManager.h"

namespace {

// The real start-up with the game's own assets: the loading scene goes on to the main scene only once
// the current planet's bundles are in.
class StartupBundlesTest : public gametest::GameTest {
 protected:
  StartupBundlesTest() {
    RegisterGameScenes();
    engine::SceneManager::scene_loaded().add([this](const std::string& name) {
      if (name == GameSceneNames::Main) loadingWhenMainArrived = ResourcesManager::IsSomethingLoading();
    });
  }
  bool loadingWhenMainArrived = true;
};

TEST_F(StartupBundlesTest, TheMainSceneWaitsForTheStartingPlanetsBundles) {
  app.boot(FirstSceneName());
  bool sawLoading = false;
  ASSERT_TRUE(app.run_until(
      [&] {
        sawLoading = sawLoading || ResourcesManager::IsSomethingLoading();
        return engine::SceneManager::active_scene_name() == GameSceneNames::Main;
      },
      600));
  EXPECT_TRUE(sawLoading);
  EXPECT_FALSE(loadingWhenMainArrived);
  EXPECT_EQ(ResourcesManager::LoadedPlanet(), 0);
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing("planets/planet-0"), 1);
  ASSERT_TRUE(PlanetAssetsData::GetPlanetAssets(0));
  EXPECT_EQ(PlanetAssetsData::GetPlanetAssets(0)->idPlanet, 0);
  // Planet 0 is Simple: its one creature bundle, and the database resolves its art against it.
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing("creatures-simple"), 1);
  ASSERT_NE(CreaturesDB::Current(), nullptr);
  for (int id = 0; id < CreaturesDB::GetCountCreaturesInUniverse(); ++id)
    EXPECT_TRUE(CreaturesDB::GetRaceSpriteOfCreature(id, TypeRace::Simple)) << id;
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The built-in content host with the shipped remote bundles: the Bugs planet's download stands for
// creatures-bugs and brings its art along.
TEST_F(StartupBundlesTest, ARemotePlanetDownloadsItsBundleWithItsRacesArt) {
  app.boot(FirstSceneName());
  ASSERT_TRUE(app.run_until([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Main; }, 600));
  int loaded = 0, failed = 0;
  ResourcesManager::PlanetResourcesLoadedEvent.add([&] { ++loaded; });
  ResourcesManager::FailedLoadingEvent.add([&] { ++failed; });
  ResourcesManager::UnloadOldPlanetResources();
  ResourcesManager::LoadNewPlanetResources(5);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (loaded + failed == 0 && std::chrono::steady_clock::now() < end) {
    app.step(0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(loaded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing("creatures-bugs"), 1);
  ASSERT_TRUE(PlanetAssetsData::GetPlanetAssets(5));
  for (int id = 0; id <= CreaturesDB::GetMaxCreature(TypeRace::Bugs); ++id)
    EXPECT_TRUE(CreaturesDB::GetRaceSpriteOfCreature(id, TypeRace::Bugs)) << id;
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
