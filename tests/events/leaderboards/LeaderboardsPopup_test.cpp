/*
 * These tests check the two-tab board popup at three levels: the merging of the own row into a
 * page, the drawn rows, and the switch between the all-events board and the event board.
 * PrepareData is called directly with plain rows, while the other tests open the popup through a
 * fixture whose loaders hand over ready-made boards and count their calls. The popup takes its
 * state from those shared boards, so a test can fill one after opening and step frames until the
 * popup notices. The event tab also needs a running season, which its test builds from a template,
 * a schedule and a fixed clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "events/framework/EventController.h"
#include "events/framework/GameEventDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"
#include "events/leaderboards/LeaderboardsPopup.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// An empty id makes a free position. The flag before own is true for each row made here, so the
// rows differ in id, score, rank and ownership only.
LeaderboardItemPtr Row(const std::string& id, int64_t score, int rank = 1, bool own = false) {
  return std::make_shared<LeaderboardItem>(id, rank, engine::Sprite{}, id.empty() ? "Free position" : "Name " + id,
                                           score, true, own);
}
// It ties with a real player who has 0 points, so the merge cannot order the two by score alone.
LeaderboardItemPtr Filler() { return Row("", 0, -1); }

// The image shows that picture of the art list.
bool Shows(const engine::ui::Image& image, const std::string& art) {
  // The rect is compared besides the texture path because two pictures may be cut from one
  // texture. A missing sprite on either side counts as not shown.
  const auto sprite = ArtList::GetSprite(art);
  return image.sprite && sprite && image.sprite->texture.path() == sprite->texture.path() &&
         image.sprite->rect == sprite->rect;
}

// Free positions have no id and are written as "-", which keeps them visible in a failure message.
std::vector<std::string> Ids(const std::vector<LeaderboardItemPtr>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row->ProfileID.empty() ? "-" : row->ProfileID);
  return ids;
}

// Calls the static merge without a popup. Each case gives a page, an optional own row and the ids
// expected from top to bottom.
TEST(LeaderboardsPrepareData, TheOwnRowIsMergedIntoThePageBestFirstWithFreePositionsAfter) {
  struct Case {
    const char* name;
    std::vector<LeaderboardItemPtr> page;
    LeaderboardItemPtr own;
    std::vector<std::string> expected;
  };
  std::vector<LeaderboardItemPtr> ten;
  // Scores fall from 1000 for p1 to 100 for p10. The page's p4 has 700, so an own p4 with 950
  // belongs between p1 with 1000 and p2 with 900, and the 700 row must go.
  for (int i = 1; i <= 10; ++i) ten.push_back(Row("p" + std::to_string(i), 1100 - 100 * i, i));
  const std::vector<Case> cases = {
      {"the 4th with an older score moves up with the newer one",
       ten,
       Row("p4", 950, 4, true),
       {"p1", "p4", "p2", "p3", "p5", "p6", "p7", "p8", "p9", "p10"}},
      {"three players and seven free positions: players first at an equal 0",
       {Row("p1", 30), Row("p2", 20), Filler(), Filler(), Filler(), Filler(), Filler(), Filler(), Filler()},
       Row("p3", 0, 3, true),
       {"p1", "p2", "p3", "-", "-", "-", "-", "-", "-", "-"}},
      {"one row per player, the best of them", {Row("p1", 50), Row("p2", 60), Row("p1", 70)}, nullptr, {"p1", "p2"}},
      {"a player outside the page falls off the end",
       ten,
       Row("me", 1, 57, true),
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit is ten rows. In the last case the own row with 1 point comes eleventh, below p10's
    // 100, and is cut. The case with two distinct players gives two rows, so the merge itself adds
    // no free positions.
    const auto rows = LeaderboardsPopup::PrepareData(c.page, c.own, 10);
    EXPECT_THAT(Ids(rows), ElementsAreArray(c.expected));
    // The own row itself stands in the list, not a copy.
    if (c.own && rows.size() > 1 && rows[1]->ProfileID == c.own->ProfileID) {
      // Comparing shared pointers compares identity. Only the first case gets here, as its p4
      // lands at index 1.
      EXPECT_EQ(rows[1], c.own);
    }
  }
}

// Opens the popup on boards the test supplies and counts how often each loader runs, which tells a
// lazy load from a repeated one.
class LeaderboardsPopupTest : public popuptest::PopupTest {
 protected:
  // A board as the loads leave it: the page and the own row.
  static std::shared_ptr<LeaderboardData> Loaded(std::vector<LeaderboardItemPtr> page, LeaderboardItemPtr own) {
    // Rows go in before the two statuses, so a board marked as loaded already has its content. The
    // own row may be null for a player who has none.
    auto data = std::make_shared<LeaderboardData>();
    data->SetPlayers(std::move(page));
    data->SetPlayer(std::move(own));
    data->SetPlayersLoadingStatus(true);
    data->SetPlayerLoadingStatus(true);
    return data;
  }
  // Opens on the global tab. Without an event board the event loader returns a fresh one with no
  // status set. The lambdas count through this, so the popup must not call them after the fixture
  // is gone.
  LeaderboardsPopup* Open(std::shared_ptr<LeaderboardData> global, std::shared_ptr<LeaderboardData> event = nullptr) {
    LeaderboardsPopup* popup = nullptr;
    InFrame([&] {
      popup = LeaderboardsPopup::Open(
          true,
          [this, event] {
            ++eventLoads;
            return event ? event : std::make_shared<LeaderboardData>();
          },
          [this, global] {
            ++globalLoads;
            return global;
          });
    });
    // Shown and polling once its opening has played.
    for (int i = 0; i < 60 && popup && !popup->IsAvailableForBackPressing(); ++i) app.step(0.02f);
    return popup;
  }
  // The part must be the name of a child that holds a Text, since the lookup is used directly.
  static std::string Text(LeaderboardItemUI& row, const char* part) {
    auto* text = row.game_object()->transform().find(part)->game_object()->get_component<engine::Text>();
    return text->text;
  }
  // Scores run from 990 for p1 down to 900 for p10, so an own score above 990 heads the board and
  // one below 900 falls outside it.
  static std::vector<LeaderboardItemPtr> Ten() {
    std::vector<LeaderboardItemPtr> page;
    for (int i = 1; i <= 10; ++i) page.push_back(Row("p" + std::to_string(i), 1000 - 10 * i, i));
    return page;
  }

  int eventLoads = 0;
  int globalLoads = 0;
};

TEST_F(LeaderboardsPopupTest, ItWaitsForTheFirstTabThenRunsTheOtherLoaderAndShowsTheRows) {
  auto global = std::make_shared<LeaderboardData>();
  LeaderboardsPopup* popup = Open(global);
  ASSERT_NE(popup, nullptr);
  // Only the loader of the tab being shown runs at opening; the other one has to wait until this
  // board is on screen.
  EXPECT_EQ(globalLoads, 1);
  EXPECT_EQ(eventLoads, 0);
  EXPECT_TRUE(popup->loadingPanel->active_self());
  EXPECT_FALSE(popup->loadedPanel->active_self());
  EXPECT_FALSE(popup->buttonsPanel->active_self());
  // The board arrives; the popup looks once a second.
  global->SetPlayers(Ten());
  // The newer 995 beats p1's 990, so p3 leaves third place with its 970 and goes to the top.
  global->SetPlayer(Row("p3", 995, 3, true));
  global->SetPlayersLoadingStatus(true);
  global->SetPlayerLoadingStatus(true);
  int frames = 0;
  // The cap of 100 frames ends the loop even if the panel never changes. One second is 50 steps of
  // 0.02 s, and the upper bound of 51 allows one more for rounding.
  while (popup->loadingPanel->active_self() && frames < 100) {
    app.step(0.02f);
    ++frames;
  }
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 51) << "within a second";
  EXPECT_FALSE(popup->loadingPanel->active_self());
  EXPECT_TRUE(popup->loadedPanel->active_self());
  EXPECT_TRUE(popup->buttonsPanel->active_self());
  // The event loader has now run once in the background, and showing the global rows did not run
  // its own loader again.
  EXPECT_EQ(eventLoads, 1);
  EXPECT_EQ(globalLoads, 1);
  EXPECT_EQ(Text(*popup->leaderboardItems[0], "Name"), "Name p3");
  EXPECT_EQ(Text(*popup->leaderboardItems[0], "Score"), "995");
  EXPECT_TRUE(Shows(*popup->leaderboardItems[0]->backgroundImage, popup->leaderboardItems[0]->backgroundSprites[0].Art));
  // The second row is p1, which was loaded with rank 1. It shows 2, so ranks among the rows follow
  // the merged order and not the loaded number.
  EXPECT_EQ(Text(*popup->leaderboardItems[1], "Rank"), "2");
  // The own p3 replaced the page's p3, so there are still ten rows and the separate row for an
  // outside player stays hidden.
  EXPECT_TRUE(popup->leaderboardItems[9]->game_object()->active_self());
  EXPECT_FALSE(popup->playerOutItem->game_object()->active_self());
  EXPECT_FALSE(popup->eventRewardContainer->game_object()->active_self());
}

// With 1 point the player is below p10's 900. The tenth row gives way to the separate own row,
// which shows the loaded rank, or "?" when the rank is -1.
TEST_F(LeaderboardsPopupTest, APlayerBelowTheRowsTakesTheLastRowWithTheirOwnRank) {
  struct Case {
    int rank;
    const char* shown;
  };
  for (Case c : {Case{57, "57"}, Case{-1, "?"}}) {
    SCOPED_TRACE(c.shown);
    LeaderboardsPopup* popup = Open(Loaded(Ten(), Row("me", 1, c.rank, true)));
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 9; ++i) {
      EXPECT_TRUE(popup->leaderboardItems[i]->game_object()->active_self());
      EXPECT_EQ(Text(*popup->leaderboardItems[i], "Rank"), std::to_string(i + 1));
    }
    EXPECT_FALSE(popup->leaderboardItems[9]->game_object()->active_self());
    ASSERT_TRUE(popup->playerOutItem->game_object()->active_self());
    EXPECT_EQ(Text(*popup->playerOutItem, "Rank"), c.shown);
    EXPECT_EQ(Text(*popup->playerOutItem, "Name"), "Name me");
    // Closing takes time too, so 1.2 s pass before the next case opens its popup.
    popups().CloseAll();
    for (int i = 0; i < 60; ++i) app.step(0.02f);
  }
}

TEST_F(LeaderboardsPopupTest, RowsShowTheirRankPictureOnlineMarkAndAnAvatarThatArrivesLater) {
  auto late = Row("p2", 990, 2);
  LeaderboardsPopup* popup = Open(Loaded({Row("p1", 995, 1), late, Row("p3", 900, 3), Row("p9", 800, 9)}, nullptr));
  ASSERT_NE(popup, nullptr);
  // The fourth row has rank 9, so it stands for the places after the third, which share the fourth
  // tint.
  const std::vector<engine::Color> tints = {
      popup->leaderboardItems[0]->rankImage->color, popup->leaderboardItems[1]->rankImage->color,
      popup->leaderboardItems[2]->rankImage->color, popup->leaderboardItems[3]->rankImage->color};
  EXPECT_THAT(
      tints,
      ElementsAre(popup->leaderboardItems[0]->rankSprites[0].Tint, popup->leaderboardItems[0]->rankSprites[1].Tint,
                  popup->leaderboardItems[0]->rankSprites[2].Tint, popup->leaderboardItems[0]->rankSprites[3].Tint));
  EXPECT_TRUE(popup->leaderboardItems[0]->onlineStates[0]->active_self());
  EXPECT_FALSE(popup->leaderboardItems[0]->onlineStates[1]->active_self());
  const engine::Texture avatar = engine::Texture::from_image(engine::Image(8, 8, {9, 9, 9, 255}));
  // The avatar is set on the item the popup already shows. Three frames, 0.06 s, must be enough
  // for the row to pick it up from the shared item.
  late->Avatar = engine::Sprite::create(avatar);
  for (int i = 0; i < 3; ++i) app.step(0.02f);
  EXPECT_EQ(popup->leaderboardItems[1]->playerImage->sprite->texture, avatar);
}

TEST_F(LeaderboardsPopupTest, WithoutAnEventTheEventTabIsUnavailableAndDoesNothing) {
  LeaderboardsPopup* popup = Open(Loaded(Ten(), nullptr));
  ASSERT_NE(popup, nullptr);
  // Of the tab pictures, index 2 marks a tab that is unavailable and index 1 the selected one.
  EXPECT_TRUE(Shows(*popup->tabButtons[1], popup->tabSprites[2]));
  EXPECT_TRUE(Shows(*popup->tabButtons[0], popup->tabSprites[1]));
  // The switch must be refused without leaving the global board or going back to loading.
  popup->SwitchMode(false);
  EXPECT_TRUE(popup->IsGlobalMode());
  EXPECT_TRUE(popup->loadedPanel->active_self());
}

// A world the registry can start, so its season's tab can be shown.
class TestWorld : public EventController {
  ENGINE_COMPONENT(TestWorld, "Tests.Leaderboards.TestWorld")

 public:
  // The popup only needs the season to be active, so the world's hooks can stay empty.
  void StartEvent() override {}
  void EndEvent() override {}
  void Refresh() override {}
};

TEST_F(LeaderboardsPopupTest, TheEventTabShowsTheWayToTheRewardPlanet) {
  TimeController::Init();
  // The name must match gameEventControllerTemplate below, through which the event row refers to
  // this controller.
  engine::Templates::register_template("test/Raptors", [](engine::GameObject& root) { root.add_component<TestWorld>(); });
  GameEventDBItem raptors;
  raptors.Name = TypeGameEvent::WorldOfRaptors;
  raptors.isAvailable = true;
  raptors.gameEventControllerTemplate = "test/Raptors";
  // The rows outlive the test in this program: the game's own come back after it.
  struct KeepRows {
    // The rows are copied when keep is built, before they are replaced. The destructor puts them
    // back even when a failed ASSERT leaves the test early.
    std::vector<GameEventDBItem> rows = GameEventDB::Current().GameEvents;
    ~KeepRows() { GameEventDB::Current().GameEvents = rows; }
  } keep;
  GameEventDB::Current().GameEvents = {raptors};
  struct Case {
    const char* schedule;
    float bar;
  };
  // The raptor world's first season counts its bar against 5370; the steps always against 10000.
  for (Case c : {Case{"first,16.8.2019,30.8.2019", 0.5f}, Case{"later,17.8.2019,30.8.2019", 0.2685f}}) {
    SCOPED_TRACE(c.schedule);
    GameEventSystem::Reset();
    GameEventSystem::LoadSaves();
    // This second is 17.8.2019 0:00:00 UTC. It lies inside both schedules, and the clock is set
    // before the schedule is loaded so that the season counts as running.
    TimeController::Instance().HardSetSyncTime(1566000000);
    auto manager = std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors);
    manager->OnLoaded({WWWLoaderResultStatus::Success, c.schedule});
    GameEventSystem::GetSeasonManagersController().AddSeasonManager(TypeGameEvent::WorldOfRaptors, manager, "");
    ASSERT_TRUE(GameEventSystem::HasActiveEvent());
    GameEventSystem::Init();
    ASSERT_TRUE(LeaderboardsPopup::IsEventAvailable());
    // The global board has no own row and the event board has one, so a mix-up of the two boards
    // would show in the rows.
    LeaderboardsPopup* popup = Open(Loaded(Ten(), nullptr), Loaded(Ten(), Row("me", 2685, 40, true)));
    ASSERT_NE(popup, nullptr);
    // Index 0 is the picture of a tab that can be opened but is not selected.
    EXPECT_TRUE(Shows(*popup->tabButtons[1], popup->tabSprites[0]));
    popup->SwitchMode(false);
    for (int i = 0; i < 3; ++i) app.step(0.02f);
    ASSERT_FALSE(popup->IsGlobalMode());
    auto& rewards = *popup->eventRewardContainer;
    EXPECT_TRUE(rewards.game_object()->active_self());
    // For 2685 points the first season gives 2685 / 5370 = 0.5 and the later one 2685 / 10000 =
    // 0.2685.
    EXPECT_NEAR(rewards.progressbar->value(), c.bar, 1e-4);
    std::vector<bool> lit;
    for (const auto& step : rewards.rewardIndicators)
      lit.push_back(Shows(*step, rewards.rewardIndicatorSprites[1]));
    // The same two steps are lit in both cases, although the bar stands at different places.
    EXPECT_THAT(lit, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(rewards.planetText->text, "Drakonis");
    // The event board's own rows: the player's 2685 heads them.
    EXPECT_EQ(Text(*popup->leaderboardItems[0], "Name"), "Name me");
    // The loaded rank of 40 does not matter here: 2685 beats p1's 990, so the player is among the
    // ten rows.
    EXPECT_FALSE(popup->playerOutItem->game_object()->active_self());
    popups().CloseAll();
    for (int i = 0; i < 60; ++i) app.step(0.02f);
  }
  // A value without a reward planet must throw instead of yielding some default planet.
  EXPECT_THROW(LeaderboardRewardsContainer::RewardPlanetOf(static_cast<TypeGameEvent>(9)), std::logic_error);
}

}  // namespace
