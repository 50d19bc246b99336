/*
 * Checks when the autosaver writes, by stepping the app through simulated time and reading
 * PlayerData's save count.
 */
#include "core/save/AutoSaver.h"

#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

class AutoSaverTest : public savetest::SaveTest {
 protected:
  AutoSaverTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    engine::GameObject::create("AutoSaver")->add_component<AutoSaver>();
  }
};

TEST_F(AutoSaverTest, SavesEveryThreeRealSecondsWhateverTheTimeScale) {
  engine::Time::set_time_scale(0.1f);
  app.run_seconds(2.9, 0.1f);
  EXPECT_EQ(PlayerData::GetCountSaves(), 0u);
  app.run_seconds(0.2, 0.1f);
  EXPECT_EQ(PlayerData::GetCountSaves(), 1u);
  // By now 9.1 real seconds have passed, so saves fell at 3, 6 and 9; scaled time would be only
  // 0.91, with none due.
  app.run_seconds(6, 0.1f);
  EXPECT_EQ(PlayerData::GetCountSaves(), 3u);
  engine::Time::set_time_scale(1);
}

TEST_F(AutoSaverTest, WaitsWhileABundleLoadsAndSavesInTheFirstFrameAfter) {
  ResourcesManager::BeginLoadingGroup();
  app.run_seconds(10, 0.1f);
  EXPECT_EQ(PlayerData::GetCountSaves(), 0u);
  ResourcesManager::EndLoadingGroup();
  app.step(0.1f);
  // One save, not three: intervals that passed during the ten seconds of loading are not made up.
  EXPECT_EQ(PlayerData::GetCountSaves(), 1u);
}

}  // namespace
