/*
 * Runs the season board and the global board of the worlds inside a started game, each opened on a
 * board the test has filled. Both merge the player's row into the page and move a player outside
 * the ten rows to a separate last row. They differ in the score: the season popup writes the
 * running season score into the own row before sorting, and the global popup keeps the loaded one.
 * A board counts as loaded only when both of its statuses are set, and the popup keeps checking
 * until then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/framework/GameEventSystem.h"
#include "events/leaderboards/EventLeaderboardPopup.h"
#include "events/leaderboards/LeaderboardGlobalPopup.h"
#include "events/world/EventDataWrapper.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "goals/leaderboards/LeaderboardsManager.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// The worlds' own one-board popups: loading until the board has come, then its rows with the player's merged in;
// a season board shows the player with the season's running score.
namespace {

using gametest::GameDriver;

class WorldLeaderboardPopupsTest : public ::testing::Test {
 protected:
  WorldLeaderboardPopupsTest() {
    engine::Log::set_echo(false);
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(game.StartGame());
  }
  ~WorldLeaderboardPopupsTest() override { engine::Log::set_echo(true); }

  // The flag before own alternates with the rank, so a page has rows of both kinds.
  static LeaderboardItemPtr Row(const std::string& id, int rank, int64_t score, bool own = false) {
    return std::make_shared<LeaderboardItem>(id, rank, LeaderboardsManager::GetFakeSprite(), "Name " + id, score,
                                             rank % 2 == 0, own);
  }
  // Three rivals and the player, whose row was loaded with 1200 at place 3 while the season now stands at 1875.6.
  static std::shared_ptr<LeaderboardData> Board() {
    auto board = std::make_shared<LeaderboardData>(1);
    // The player is in the page and is also set as the own row, as two separate items, so the
    // popup has to keep just one of them.
    board->SetPlayers({Row("a", 1, 2000), Row("b", 2, 1500), Row("me", 3, 1200, true), Row("c", 4, 1000)});
    board->SetPlayer(Row("me", 3, 1200, true));
    board->SetPlayersLoadingStatus(true);
    board->SetPlayerLoadingStatus(true);
    return board;
  }
  // The season is appended and then read back by LoadUnrewardedScore. Call it before opening a
  // season popup, which shows this score on the own row.
  static void SeasonScore(double score) {
    auto* world = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors);
    world->GetSeasonDatas()->push_back({0, 40, SeasonData::Unrewarded, score});
    world->LoadUnrewardedScore();
  }
  // Writes each prepared row as "id:score", so one comparison covers both order and scores. It is
  // a template because the two popups are separate types.
  template <class Popup>
  static std::vector<std::string> Order(const Popup& popup) {
    std::vector<std::string> ids;
    for (const auto& row : popup.PreparedRows()) ids.push_back(row->ProfileID + ":" + std::to_string(row->Score));
    return ids;
  }

  GameDriver game;
};

TEST_F(WorldLeaderboardPopupsTest, TheSeasonBoardShowsThePlayersRunningScoreAndTheGlobalOneTheLoadedScore) {
  // 1875.6 is cut to 1875, which lies between 2000 and 1500 and lifts the player from third place
  // to second.
  SeasonScore(1875.6);
  auto seasonBoard = Board();
  EventLeaderboardPopup* season = EventLeaderboardPopup::Open(TypeGameEvent::WorldOfRaptors, seasonBoard);
  ASSERT_NE(season, nullptr);
  game.Seconds(1);
  ASSERT_TRUE(season->loadedPanel->active_self());
  EXPECT_EQ(Order(*season), (std::vector<std::string>{"a:2000", "me:1875", "b:1500", "c:1000"}));
  // The popup changes the item held by the board, not a private copy, so other holders of that
  // item see the new score as well.
  EXPECT_EQ(seasonBoard->GetCurrentPlayerScores()->Score, 1875) << "the board's own row itself";
  EXPECT_EQ(season->generalLeaderboardItems[1]->scoreText->text, "1875");
  EXPECT_EQ(season->generalLeaderboardItems[1]->rankText->text, "2");
  EXPECT_FALSE(season->playerOutLeaderboardItem->game_object()->active_self()) << "the player is among the rows";
  gametest::KeepShot(game.Screenshot(), "event-leaderboard-season.png");
  ASSERT_TRUE(game.Click(game.InPopup<EventLeaderboardPopup>("Close")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventLeaderboardPopup>() == nullptr; }, 120));

  // A fresh board is needed, as the first one's own row now holds 1875. With the loaded 1200 the
  // player stays third, below b's 1500.
  LeaderboardGlobalPopup* global = LeaderboardGlobalPopup::Open(Board());
  ASSERT_NE(global, nullptr);
  game.Seconds(1);
  ASSERT_TRUE(global->loadedPanel->active_self());
  EXPECT_EQ(Order(*global), (std::vector<std::string>{"a:2000", "b:1500", "me:1200", "c:1000"}));
  LeaderboardItemUIGlobal& own = *global->generalLeaderboardItems[2];
  EXPECT_EQ(own.scoreText->text, "1200");
  // The place is written in several texts of the row, and all of them must agree.
  for (const auto& text : own.numberOfPlayerText) EXPECT_EQ(text->text, "3");
  EXPECT_EQ(own.back->sprite->texture.path(), own.currentPlayerBackState->texture.path());
  EXPECT_EQ(global->generalLeaderboardItems[0]->back->sprite->texture.path(),
            global->generalLeaderboardItems[0]->anotherPlayerBackState->texture.path());
  EXPECT_FALSE(global->generalLeaderboardItems[4]->game_object()->active_self()) << "rows only for the rows there are";
  gametest::KeepShot(game.Screenshot(), "event-leaderboard-global.png");
}

TEST_F(WorldLeaderboardPopupsTest, APlayerBelowTheTenRowsTakesTheLastOneWithTheirOwnPlace) {
  // The page runs from 5000 to 4910 and the player has 3, so both popups must hide the tenth row
  // and show the own row with its loaded place, 57.
  for (bool global : {false, true}) {
    SCOPED_TRACE(global);
    auto board = std::make_shared<LeaderboardData>(1);
    std::vector<LeaderboardItemPtr> page;
    for (int i = 0; i < 10; ++i) page.push_back(Row("p" + std::to_string(i), i + 1, 5000 - 10 * i));
    board->SetPlayers(page);
    board->SetPlayer(Row("me", 57, 3, true));
    board->SetPlayersLoadingStatus(true);
    board->SetPlayerLoadingStatus(true);
    std::string rank;
    if (global) {
      auto* popup = LeaderboardGlobalPopup::Open(board);
      game.Seconds(1);
      EXPECT_FALSE(popup->generalLeaderboardItems[9]->game_object()->active_self());
      ASSERT_TRUE(popup->playerOutLeaderboardItem->game_object()->active_self());
      rank = popup->playerOutLeaderboardItem->numberOfPlayerText[0]->text;
    } else {
      // The season popup replaces the loaded score, so the season is set to the same 3 to keep the
      // player outside the rows.
      SeasonScore(3);
      auto* popup = EventLeaderboardPopup::Open(TypeGameEvent::WorldOfRaptors, board);
      game.Seconds(1);
      EXPECT_FALSE(popup->generalLeaderboardItems[9]->game_object()->active_self());
      ASSERT_TRUE(popup->playerOutLeaderboardItem->game_object()->active_self());
      rank = popup->playerOutLeaderboardItem->rankText->text;
    }
    EXPECT_EQ(rank, "57");
    // The popup of this round is closed and given a second to go before the next round opens the
    // other type.
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

TEST_F(WorldLeaderboardPopupsTest, ABoardThatNeverLoadsKeepsTheLoadingPanelUntilClosed) {
  auto board = std::make_shared<LeaderboardData>(1);
  board->SetPlayersLoadingStatus(true);  // the own row never comes
  EventLeaderboardPopup* popup = EventLeaderboardPopup::Open(TypeGameEvent::BugsWorld, board);
  ASSERT_NE(popup, nullptr);
  // Six seconds leave room for several checks of the board, none of which may accept it with only
  // the page loaded.
  game.Seconds(6);
  EXPECT_TRUE(popup->loadingPanel->active_self());
  EXPECT_FALSE(popup->loadedPanel->active_self());
  // Once it has come, the next look shows it.
  board->SetPlayer(Row("me", 2, 10, true));
  // The status is set after the row, so the popup cannot find the board loaded while its own row
  // is still missing.
  board->SetPlayerLoadingStatus(true);
  game.Seconds(1.1);
  EXPECT_TRUE(popup->loadedPanel->active_self());
}

}  // namespace
