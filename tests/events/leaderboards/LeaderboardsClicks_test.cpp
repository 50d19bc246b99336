#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/PlayerData.h"
#include "core/cloud/GamesServices.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/time/SynchronizedTime.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/leaderboards/LeaderboardRewardsContainer.h"
#include "events/leaderboards/LeaderboardsPopup.h"
#include "kit/ISpaceMap.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapServices.h"
#include "platform/GamesLeaderboardsRoute.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// The player opens the all-events board from the space map of a new game.
TEST(LeaderboardsClicks, TheSpaceMapsBoardButtonShowsTheBoardWithThePlayerAtTheBottom) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(
      game.RunUntil([] { return SocialServicesInitializer::IsAuthenticated() && SynchronizedTime::IsTimeSynced; }));
  GuiController* gui = GuiController::Instance();
  gui->OpenSpaceScreen(true);
  game.Seconds(2);
  auto* map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  ASSERT_NE(map, nullptr);
  engine::GameObject* button = game.Find("GlobalLeaderboards");
  ASSERT_NE(button, nullptr);
  map->ScrollToPosition({button->transform().position().x, button->transform().position().y}, 0);
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(button));
  auto* popup = game.Popup<LeaderboardsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->loadingPanel->active_self()) << "until the board's answers have come";
  ASSERT_TRUE(game.RunUntil([&] { return popup->loadedPanel->active_self(); }, 180));
  // Ten rows: nine competitors, then the player's 0 with the player's rank in place of the tenth.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(popup->leaderboardItems[i]->game_object()->active_self());
  EXPECT_FALSE(popup->leaderboardItems[9]->game_object()->active_self());
  ASSERT_TRUE(popup->playerOutItem->game_object()->active_self());
  const LeaderboardItemPtr own = popup->playerOutItem->item;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Rank, 31);
  EXPECT_EQ(own->Score, 0);
  EXPECT_EQ(own->Name, "You");
  EXPECT_EQ(own->ProfileID, cloud::GamesServices::Get()->LocalUserId());
  // The creature pictures turn into avatars, but for the competitors who have none.
  game.Seconds(1.5);
  int avatars = 0;
  for (int i = 0; i < 9; ++i) {
    const LeaderboardItemPtr& row = popup->leaderboardItems[i]->item;
    const bool hasPicture = platform::GamesLeaderboardsRoute::HasPicture(row->ProfileID);
    EXPECT_EQ(row->Avatar.texture.image() != nullptr, hasPicture) << row->ProfileID;
    avatars += hasPicture;
    EXPECT_EQ(popup->leaderboardItems[i]->playerImage->sprite->texture, row->Avatar.texture);
  }
  EXPECT_GT(avatars, 0);
  EXPECT_NE(own->Avatar.texture.image(), nullptr);
  gametest::KeepShot(game.Screenshot(), "leaderboards-global.png");

  // The built-in schedules run a season of a world this build opens: the event tab shows that season's board.
  ASSERT_TRUE(game.Click(game.InPopup<LeaderboardsPopup>("EventTab")));
  game.Frames(3);
  EXPECT_FALSE(popup->IsGlobalMode());
  ASSERT_TRUE(game.RunUntil([&] { return popup->loadedPanel->active_self(); }, 180));
  EXPECT_NE(popup->tabButtons[1]->sprite->texture.path(), ArtList::GetSprite(popup->tabSprites[2])->texture.path());
  // It names its world, and the world's reward planet is the prize while the player does not have it.
  const WorldTraits* world = WorldRows::Of(GameEventSystem::GetCurrentEvent());
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(popup->eventName->game_object()->active_in_hierarchy());
  EXPECT_EQ(popup->eventName->text, Localizator::Translate(world->AnnouncementTitleKey));
  EXPECT_TRUE(popup->eventRewardContainer->planetImage->game_object()->active_in_hierarchy());
  gametest::KeepShot(game.Screenshot(), "leaderboards-event.png");
  ASSERT_TRUE(game.Click(game.InPopup<LeaderboardsPopup>("GlobalTab")));
  ASSERT_TRUE(game.RunUntil([&] { return popup->IsGlobalMode() && popup->loadedPanel->active_self(); }, 180));
  EXPECT_FALSE(popup->eventName->game_object()->active_in_hierarchy()) << "the all-events board names none";
  // Once the player has the planet, the event tab offers no planet.
  PlayerData::DataPlanets->CreatePlanet(world->RewardPlanetId);
  ASSERT_TRUE(game.Click(game.InPopup<LeaderboardsPopup>("EventTab")));
  ASSERT_TRUE(game.RunUntil([&] { return !popup->IsGlobalMode() && popup->loadedPanel->active_self(); }, 180));
  EXPECT_FALSE(popup->eventRewardContainer->planetImage->game_object()->active_in_hierarchy());
  EXPECT_FALSE(popup->eventRewardContainer->planetText->game_object()->active_in_hierarchy());
  ASSERT_TRUE(game.Click(game.InPopup<LeaderboardsPopup>("GlobalTab")));
  ASSERT_TRUE(game.RunUntil([&] { return popup->IsGlobalMode() && popup->loadedPanel->active_self(); }, 180));

  // The stand-in holds the player's 0 among its competitors.
  const auto stored = nlohmann::json::parse(std::ifstream(platform::GamesLeaderboardsRoute::File()));
  const auto& board = stored["boards"]["glimmora_all_events"];
  EXPECT_EQ(board.size(), 31u);
  EXPECT_EQ(board.back()["player"], own->ProfileID);
  EXPECT_EQ(board.back()["value"], 0);

  const std::vector<LeaderboardItemPtr> firstRows = popup->PreparedRows();
  // Closed and opened again: the board is not asked for again.
  ASSERT_TRUE(game.Click(game.InPopup<LeaderboardsPopup>("Close")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<LeaderboardsPopup>() == nullptr; }, 120));
  ASSERT_TRUE(game.Click(button));
  auto* again = game.Popup<LeaderboardsPopup>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return again->loadedPanel->active_self(); }, 60));
  // The same rows: nothing was asked again.
  EXPECT_EQ(again->PreparedRows(), firstRows);
  EXPECT_EQ(again->playerOutItem->item, own);
}

}  // namespace
