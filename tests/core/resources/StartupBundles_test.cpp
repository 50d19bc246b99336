#include <gtest/gtest.h>

#include "board/CreaturesDB.h"
#include "core/GameTestSupport.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/ResourcesManager.h"
#include "core/startup/GameScenes.h"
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

}  // namespace
