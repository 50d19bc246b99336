/*
 * Opens the save-conflict popup in a started game with two hand-made saves, checks what the cloud
 * and device sides show, then makes the choice by clicks. Expected dates, prices and creature
 * totals come from the game's own helpers and tables, so changing those does not break the test.
 * The steps build on each other: the state without a choice is checked first, then both picks,
 * then the confirmation that closes the popup.
 */
#include "screens/popups/ChooseSavePopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/CreaturesDB.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

TEST(ChooseSavePopup, ShowsBothSavesAndOffersOkOnlyOnceOneIsChosen) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  SaveData cloud;
  cloud.SaveCount = 30;
  cloud.LastSaveSynchronized = 1700000000;
  cloud.ResourcesData.Money = 1234567;
  cloud.ResourcesData.Diamonds = 42;
  // These three entries give the 3 in the expected "3/" text.
  for (int i = 0; i < 3; ++i)
    cloud.ProgressData.CreatureCollectionList.push_back(
        std::make_shared<CreatureCollectionItem>(i, TypeRace::Simple, true));
  SaveData device;  // never saved: a new game
  // The list is not empty, yet "0/" is expected below: a default-made item does not count as
  // collected.
  device.ProgressData.CreatureCollectionList.push_back(std::make_shared<CreatureCollectionItem>());
  device.ResourcesData.Money = 1000;

  ChooseSavePopup::RegisterTemplate();
  auto* popup = PopupSystem::Instance()->OpenPopup<ChooseSavePopup>();
  popup->Init(cloud, device);
  game.Seconds(0.6);
  const std::string creatures = std::to_string(CreaturesDB::GetAllCreatureInfos().size());
  EXPECT_EQ(popup->saveInformationCloud->dateText->text, ChooseSavePopup::LocalDateText(1700000000));
  EXPECT_EQ(popup->saveInformationCloud->collectionText->text, "3/" + creatures);
  EXPECT_EQ(popup->saveInformationCloud->moneyText->text, GameHelper::FormatPrice(1234567.0, true));
  EXPECT_EQ(popup->saveInformationCloud->diamondText->text, GameHelper::FormatPrice(42.0, true));
  EXPECT_EQ(popup->saveInformationDevice->dateText->text, Localizator::Translate("Popup.SaveConflict.NewSave"));
  EXPECT_EQ(popup->saveInformationDevice->collectionText->text, "0/" + creatures);
  // -1 means nothing is picked yet; Cloud gives 0 and Device 1.
  EXPECT_EQ(popup->GetResult(), -1);
  EXPECT_EQ(game.InPopup<ChooseSavePopup>("Ok"), nullptr);

  // Escape must not get the player past the choice, so the same popup has to be there afterwards.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.5);
  ASSERT_EQ(game.Popup<ChooseSavePopup>(), popup);

  ASSERT_TRUE(game.Click(game.InPopup<ChooseSavePopup>("Device")));
  EXPECT_EQ(popup->GetResult(), 1);
  ASSERT_TRUE(game.Click(game.InPopup<ChooseSavePopup>("Cloud")));
  EXPECT_EQ(popup->GetResult(), 0);
  EXPECT_TRUE(popup->okButtonCanvasGroup->blocks_raycasts);
  ASSERT_TRUE(game.Click(game.InPopup<ChooseSavePopup>("Ok")));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<ChooseSavePopup>(), nullptr);
}

}  // namespace
