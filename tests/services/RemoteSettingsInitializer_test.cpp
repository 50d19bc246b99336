/*
 * Checks that the models of active experiments are prepared when the player data becomes ready and
 * not before. The test stores the state of an earlier run, then calls Initialize(), LoadSaves()
 * and Init() in that order, and compares the models before and after the last call.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "services/ExperimentsSystem.h"
#include "services/RemoteSettingsInitializer.h"

namespace {

class RemoteSettingsInitializerTest : public gametest::GameTest {};

TEST_F(RemoteSettingsInitializerTest, TheActiveModelsStartTheirRunOnceThePlayerDataIsReady) {
  // Last run: "NarrativeTutorial" and "RewardAds" active, both models stored short of what this run needs.
  engine::Config::instance().load_text(R"({"appVersion":"1.3.0"})");
  HistorySaveData history;
  history.ActualVersion = "1.3.0";
  history.VersionsHistory = {{"1.3.0", {"NarrativeTutorial", "RewardAds"}}};
  SaveController::SavePrefData("PlayersHistoryData", history);
  SaveController::SavePrefText("ExperimnetDataSaveKey",
                               R"({"NarrativeTutorialModel":{"IsStepShown":[true,true]},
                                   "RewardAdsModel":{"CountWatchedCreaturesAds":4},
                                   "SpaceAndDiamondModel":{"SettingsVersion":-1}})");

  RemoteSettingsInitializer::Initialize();
  PlayerData::LoadSaves();
  // The two stored steps are already loaded here, so the changes checked further down come from
  // Init().
  EXPECT_EQ(ExperimentsSystem::GetExperimentData<NarrativeTutorialModel>("NarrativeTutorial")->IsStepShown.size(), 2u)
      << "nothing runs before the player data is ready";
  PlayerData::Init();
  ASSERT_TRUE(PlayerData::IsInited());

  const auto& steps = ExperimentsSystem::GetExperimentData<NarrativeTutorialModel>("NarrativeTutorial")->IsStepShown;
  // The list grows from 2 entries to 14, and the stored ones keep their values.
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_TRUE(steps[1]);
  // The stored count of 4 starts again at 0 for this run.
  EXPECT_EQ(ExperimentsSystem::GetExperimentData<RewardAdsModel>("RewardAds")->CountWatchedCreaturesAds, 0);
  // Inactive models keep what they hold.
  auto* space = ExperimentsSystem::GetExperimentData<SpaceAndDiamondModel>("SpaceAndDiamond");
  EXPECT_TRUE(space->CanSkipBubbleTimer.empty());
  EXPECT_EQ(engine::RemoteSettings::instance().updated_event.count(), 1u) << "only RewardAds waits for a version";
}

}  // namespace
