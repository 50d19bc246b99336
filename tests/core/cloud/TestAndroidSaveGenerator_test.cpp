/*
 * Sends a generated save through the cloud encoding and back, then compares chosen values with
 * fixed numbers, so a change in either the generator or the encoding shows up.
 */
#include "core/save/TestAndroidSaveGenerator.h"

#include <gtest/gtest.h>

#include "core/cloud/CloudTestSupport.h"

namespace {

using TestAndroidSaves = cloudtest::CloudTest;

// The conversion happens wholly in memory, so the test neither signs in nor runs frames.
TEST_F(TestAndroidSaves, TheDeviceFixtureRoundTripsThroughTheCloudEncodingWithItsSpending) {
  AndroidCloudSaveModel fixture = TestAndroidSaveGenerator::GenerateDeviceSaveModel();
  AndroidCloudSaveModel read =
      SaveManagerAndroid::GetAndroidCloudModelFromBytes(SaveManagerAndroid::GetBytesFromAndroidCloudModel(fixture));
  const SaveData& save = *read.PlayerSave;
  EXPECT_EQ(save.version, SaveData::CurrentVersion);
  EXPECT_EQ(save.ResourcesData.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades, 17u);
  EXPECT_EQ(save.ResourcesData.SpendedResourcesForUpgrades.SpendMoneyForUpgrades, 9000000);
  EXPECT_TRUE(save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  ASSERT_EQ(save.PlanetsData.PlanetsList.size(), 1u);
  ASSERT_EQ(save.PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.size(), 1u);
  EXPECT_EQ(save.PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures[0]->Id, 4);
  // Opened creatures and creatures on the board are separate lists: five are open in the first
  // region while one is placed.
  EXPECT_EQ(save.PlanetsData.PlanetsList[0]->PlanetProgressData.OpenedRegions[0]->OpenedCreatures.size(), 5u);
  EXPECT_EQ(save.ProgressData.CreatureCollectionList.size(), 5u);
  EXPECT_EQ(save.ResourcesData.Money, 1000000);
  // Nothing of a real save: restoring it would stop at SaveCount 0.
  EXPECT_EQ(save.SaveCount, 0u);
}

}  // namespace
