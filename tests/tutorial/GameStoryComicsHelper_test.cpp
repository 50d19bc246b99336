/*
 * Checks when each of the two story comic pages may be shown: page 0 is skipped once a session has
 * been counted, page 1 once the space map has been opened. The fixture loads the player data
 * before each test; the tests then write the statistics by hand or mark pages as shown, and ask
 * the helper again.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "tutorial/GameStoryComicsHelper.h"

namespace {

class GameStoryComicsHelperTest : public gametest::GameTest {
 protected:
  GameStoryComicsHelperTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic->GetData(); }
};

TEST_F(GameStoryComicsHelperTest, APlayerWhoPlayedOrFlewBeforeSkipsThosePages) {
  struct Case {
    int session;
    int spaceMapOpened;
    bool intro;
    bool space;
  } cases[] = {{0, 0, true, true}, {1, 0, false, true}, {0, 2, true, false}, {3, 1, false, false}};
  for (const Case& c : cases) {
    // Cleared for each case, because the statistics outlive the loop and a page marked in one case
    // could stay hidden in the next.
    Statistics().ShownIntroComics = false;
    Statistics().ShownSecondComics = false;
    Statistics().Session = c.session;
    Statistics().SpaceMapOpenedTimes = c.spaceMapOpened;
    GameStoryComicsHelper::InitializeComics();
    EXPECT_EQ(GameStoryComicsHelper::CanShowPage(0), c.intro) << c.session << " sessions";
    EXPECT_EQ(GameStoryComicsHelper::CanShowPage(1), c.space) << c.spaceMapOpened << " flights";
  }
}

TEST_F(GameStoryComicsHelperTest, APageShowsOnceAndOnlyTheTwoPagesExist) {
  EXPECT_TRUE(GameStoryComicsHelper::CanShowPage(1));
  GameStoryComicsHelper::SetPageAsShown(1);
  EXPECT_FALSE(GameStoryComicsHelper::CanShowPage(1));
  EXPECT_TRUE(GameStoryComicsHelper::CanShowPage(0));
  // An index past the two pages is accepted and changes nothing: page 2 stays unavailable and page
  // 0 keeps its state.
  GameStoryComicsHelper::SetPageAsShown(2);
  EXPECT_FALSE(GameStoryComicsHelper::CanShowPage(2));
  EXPECT_TRUE(GameStoryComicsHelper::CanShowPage(0));
}

}  // namespace
