/*
 * Plays the restoring of a cloud save from CloudSavesFlow::OpenSaves() to the quit, on slot files
 * the tests write into the data folder. WriteSlot() and CloudBytes() make the slots,
 * OpenSelection() shows them, and clicks lead on to ConfirmSaveLoadingPopup, whose Load either
 * stores the chosen save and quits or reports a failure. Slots have to be written before
 * OpenSelection(), and the game started before both. PlayerData::CanSaving is the shared flag that
 * shows whether the game may still write its own records.
 */
#include "kit/settings/CloudSavesFlow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerAndroid.h"
#include "engine/services/Platform.h"
#include "kit/popups/ConfirmSaveLoadingPopup.h"
#include "platform/SavedGamesSelectPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using platform::SavedGamesSelectPopup;

// `hoursAgo` sets when it was last written, so the screen's newest-first order is known.
void WriteSlot(const std::string& name, const std::string& bytes, int hoursAgo = 0) {
  auto folder = engine::Platform::data_folder() / "cloud";
  std::filesystem::create_directories(folder);
  auto file = folder / (name + ".save");
  // The unnamed stream is destroyed at the end of this statement, which closes and flushes the
  // file. A named one would flush later and overwrite the time set below. Binary mode keeps
  // newline bytes in the save as they are.
  std::ofstream(file, std::ios::binary) << bytes;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
}

// Goes through the game's own serializer, so the slot holds what the restore expects to read.
// Tests give each slot its own count and money, by which a restored save shows where it came from.
std::string CloudBytes(uint32_t saveCount, double money) {
  AndroidCloudSaveModel model;
  model.PlayerSave->SaveCount = saveCount;
  model.PlayerSave->ResourcesData.Money = money;
  model.PlayerSave->ResourcesData.SpendedResourcesForUpgrades.IsCalculated = true;
  return SaveManagerAndroid::GetBytesFromAndroidCloudModel(model);
}

class CloudSavesFlowTest : public ::testing::Test {
 protected:
  // A void method because ASSERT needs one. Tests call it themselves, before they write slots.
  void Start() {
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(SocialServicesInitializer::IsAuthenticated());
  }
  // The saves button's flow up to the open selection screen.
  SavedGamesSelectPopup* OpenSelection() {
    CloudSavesFlow::OpenSaves();
    // Lets the popup finish opening, as a click during the opening might not count.
    game.Seconds(0.6);
    return game.Popup<SavedGamesSelectPopup>();
  }
  GameDriver game;
};

TEST_F(CloudSavesFlowTest, ThePlayerPicksASlotConfirmsAndTheGameQuitsRestored) {
  Start();
  // Ages of 30, 2 and 10 hours give the order GPG_Data_1, GPG_Data_2, GPG_Data; the last is the
  // one that finds no place on the screen.
  WriteSlot("GPG_Data", CloudBytes(3, 11), 30);
  WriteSlot("GPG_Data_1", CloudBytes(40, 424242), 2);
  WriteSlot("GPG_Data_2", CloudBytes(5, 5), 10);
  SavedGamesSelectPopup* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  // At most two slots, the newest first.
  ASSERT_NE(game.InPopup<SavedGamesSelectPopup>("Slot0"), nullptr);
  ASSERT_NE(game.InPopup<SavedGamesSelectPopup>("Slot1"), nullptr);
  EXPECT_EQ(game.InPopup<SavedGamesSelectPopup>("Slot2"), nullptr);
  // Named as a player reads them; the slot ids stay in the files.
  EXPECT_THAT(selection->slotTexts[0]->text, ::testing::StartsWith("Saved game 2\n"));
  EXPECT_THAT(selection->slotTexts[1]->text, ::testing::StartsWith("Saved game 3\n"));

  ASSERT_TRUE(game.Click(game.InPopup<SavedGamesSelectPopup>("Slot0")));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<SavedGamesSelectPopup>(), nullptr);
  ASSERT_NE(game.Popup<ConfirmSaveLoadingPopup>(), nullptr);
  EXPECT_FALSE(engine::Platform::quit_requested());

  ASSERT_TRUE(game.Click(game.InPopup<ConfirmSaveLoadingPopup>("Load")));
  game.Seconds(0.5);
  EXPECT_TRUE(game.QuitRequested());
  // Read back from the stored record, since that is what the next start will load. The values 40
  // and 424242 belong to GPG_Data_1 alone.
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  EXPECT_EQ(save->SaveCount, 40u);
  EXPECT_EQ(save->ResourcesData.Money, 424242);
  EXPECT_FALSE(save->ResourcesData.SpendedResourcesForUpgrades.IsGivenBack);
  EXPECT_EQ(SPlayerPrefs::GetString(SocialServicesInitializer::GpgDataSlotKey), "GPG_Data_1");
  EXPECT_FALSE(PlayerData::CanSaving);  // nothing overwrites the restored records before the game is gone
}

TEST_F(CloudSavesFlowTest, NoInTheConfirmationCancelsAndAFailedRestoreSaysSoAndAllowsSaving) {
  Start();
  // The slot is listed and can be picked although its bytes are no save; the contents matter only
  // once Load is pressed.
  WriteSlot("GPG_Data", "not a saved game");
  ASSERT_NE(OpenSelection(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<SavedGamesSelectPopup>("Slot0")));
  game.Seconds(0.6);
  ASSERT_TRUE(game.Click(game.InPopup<ConfirmSaveLoadingPopup>("No")));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<ConfirmSaveLoadingPopup>(), nullptr);
  EXPECT_TRUE(PlayerData::CanSaving);

  // The same slot again, this time up to Load: the cancelled round must have left the flow able to
  // start over.
  ASSERT_NE(OpenSelection(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<SavedGamesSelectPopup>("Slot0")));
  game.Seconds(0.6);
  ASSERT_TRUE(game.Click(game.InPopup<ConfirmSaveLoadingPopup>("Load")));
  game.Seconds(0.5);
  EXPECT_FALSE(game.QuitRequested());
  EXPECT_TRUE(PlayerData::CanSaving);
  EXPECT_FALSE(SaveController::HasKey("Data_BeforeCloudRestore"));  // nothing was replaced
  // A failed restore keeps the confirmation open and puts the failure view in place of the waiting
  // one, until Ok closes it.
  ASSERT_NE(game.InPopup<ConfirmSaveLoadingPopup>("Failed"), nullptr);
  EXPECT_EQ(game.InPopup<ConfirmSaveLoadingPopup>("Loading"), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<ConfirmSaveLoadingPopup>("Ok")));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<ConfirmSaveLoadingPopup>(), nullptr);
}

TEST_F(CloudSavesFlowTest, ClosingTheSelectionOrDeletingASlotChoosesNothing) {
  Start();
  WriteSlot("GPG_Data", CloudBytes(3, 11), 1);
  WriteSlot("GPG_Data_1", CloudBytes(4, 12), 5);
  ASSERT_NE(OpenSelection(), nullptr);
  // GPG_Data is one hour old against five, so it stands first and Delete0 removes its file. One
  // slot is left, hence no Slot1.
  ASSERT_TRUE(game.Click(game.InPopup<SavedGamesSelectPopup>("Delete0")));
  game.Seconds(0.2);
  EXPECT_FALSE(std::filesystem::exists(engine::Platform::data_folder() / "cloud" / "GPG_Data.save"));
  EXPECT_EQ(game.InPopup<SavedGamesSelectPopup>("Slot1"), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<SavedGamesSelectPopup>("Close")));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<SavedGamesSelectPopup>(), nullptr);
  EXPECT_EQ(game.Popup<ConfirmSaveLoadingPopup>(), nullptr);
}

TEST(CloudSavesFlowSignedOut, TheSavesButtonDoesNothing) {
  GameDriver game;
  // Has to come before StartGame(), where signing in is settled.
  engine::Config::instance().load_text(R"({"GamesServicesSignedOut": true})");
  ASSERT_TRUE(game.StartGame());
  ASSERT_FALSE(SocialServicesInitializer::IsAuthenticated());
  CloudSavesFlow::OpenSaves();
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<SavedGamesSelectPopup>(), nullptr);
}

TEST(ConfirmSaveLoading, TheWaitingTextCyclesThroughFourFormsEveryFifthOfASecondFromOneDot) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  // The popup is opened here without CloudSavesFlow, so the test registers its template first.
  ConfirmSaveLoadingPopup::RegisterTemplate();
  auto* popup = PopupSystem::Instance()->OpenPopup<ConfirmSaveLoadingPopup>();
  game.Seconds(0.6);
  const std::string base = ConfirmSaveLoadingPopup::LoadingBase();
  EXPECT_EQ(base, "Loading");
  popup->PressLoad();  // nothing listens: the waiting view stays
  EXPECT_FALSE(popup->IsAvailableForBackPressing());
  std::vector<std::string> shown;
  // Six samples for a cycle of four: the fifth and sixth must repeat the first and second, which
  // proves that the text wraps round. The fourth form ends in a space where the others have dots.
  for (int i = 0; i < 6; ++i) {
    shown.push_back(popup->loadingText->text);
    game.Seconds(0.2);
  }
  EXPECT_THAT(shown,
              ::testing::ElementsAre(base + ".", base + "..", base + "...", base + " ", base + ".", base + ".."));
}

}  // namespace
