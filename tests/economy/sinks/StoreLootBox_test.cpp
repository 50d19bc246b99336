// The store's free chest as a player opens it: the first gift, the four-hour lock, a later reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/sinks/RewardStoreLootBox.h"
#include "economy/sinks/SinkRewards.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/TakeRewardsPopup.h"
#include "engine/sdl/SdlImageCodec.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::Planet;

// Each test starts a new game with a chest that has never been opened. Whether it is ready, locked
// or due for its first gift is read from one timer, so the tests steer it through that timer
// alone.
class StoreLootBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    // Opened quietly, with creatures earning: an income and a creature range for the gift.
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // Begins at the number already opened, so none is added twice, and ends with six. Ids 0 to 5
    // all give id / 6 = 0, the first region.
    for (int id = progress.GetNumberOpenedCreatures(); id < 6; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    for (int i = 0; i < 3; ++i) GameController::Instance()->CreateCat(4, {0.3f * i, 0, 0}, false, -1);
  }
  // The store opened from the top bar's diamonds, where the chest is.
  // The store opened from the top bar's diamonds, and the list turned with the wheel down to the chest, at the
  // end of the diamonds.
  StoreDiamondPopup* OpenStore() {
    // A null result means that the top bar couldn't be clicked or that a part of the popup is
    // missing, so callers have to assert it before going on.
    if (!game.Click(game.Find("TopBar/Diamonds"))) return nullptr;
    game.Seconds(1);
    StoreDiamondPopup* store = game.Popup<StoreDiamondPopup>();
    engine::GameObject* view = game.InPopup<StoreDiamondPopup>("Scroll");
    engine::GameObject* chest = game.InPopup<StoreDiamondPopup>("LootBox");
    if (!store || !view || !chest) return nullptr;
    // The limit keeps a chest that never comes into view from hanging the test; the later click on
    // it then fails instead.
    for (int i = 0; i < 40; ++i) {
      const engine::Rect shown = GameDriver::ScreenRect(*view);
      const engine::Rect tile = GameDriver::ScreenRect(*chest);
      // The whole tile must be inside the view, not just its edge. With y growing upwards, a view
      // from 100 to 800 accepts a tile from 200 to 400 but not one from 650 to 850.
      if (tile.y > shown.y && tile.y + tile.height < shown.y + shown.height) break;
      // The direction is chosen anew at each step, so a list that has run past the chest is turned
      // back.
      game.Wheel(GameDriver::CentreOf(*view), tile.y < shown.y ? -120.f : 120.f);
    }
    // Lets the list come to rest, so that the next click meets the chest where it was measured.
    game.Seconds(0.5);
    return store;
  }
  // Taps the reward list through to its end.
  void TakeAll() {
    // Five rounds are more than the three rewards of the first gift. The popup must therefore
    // close because its list is through, and one that stays open is caught by the caller's check.
    for (int i = 0; i < 5 && game.Popup<TakeRewardsPopup>(); ++i) {
      game.Click(game.InPopup<TakeRewardsPopup>("Next"));
      game.Seconds(0.8);
    }
  }
  // Null until the chest is opened for the first time. A lock that has run out is still returned,
  // with IsDone set, so null and done are two different states.
  static std::shared_ptr<TimerObject> Lock() {
    return TimeController::Instance().GetTimer(TypeTimer::RewardStoreLootbox);
  }

  GameDriver game;
};

TEST_F(StoreLootBox, TheFirstOpeningGivesSixMinutesOfIncomeTwoDiamondsAndACreatureThenLocksFourHours) {
  ASSERT_EQ(Lock(), nullptr) << "never opened";
  ASSERT_NE(OpenStore(), nullptr);
  gametest::KeepShot(game.Screenshot(), "store-loot-box.png");
  PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
  // Empties the safe so that it later holds the gift's share alone. It comes before the balance is
  // read, so the starting value includes its effect.
  money.GetDiamondFromSave();
  const double coins = money.Coins();
  const double income = SinkRewards::Income();
  ASSERT_GT(income, 0);
  const uint64_t diamonds = money.Diamonds();
  const std::size_t creatures = Planet().GetData().PlanetResourceData.Cretures.size();

  ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("LootBox/Open")));
  game.Seconds(0.6);
  TakeRewardsPopup* rewards = game.Popup<TakeRewardsPopup>();
  ASSERT_NE(rewards, nullptr) << "the rewards show one after the other";
  // The label can be compared exactly because it is made from the income at the moment of opening.
  // The balance below can't, as it keeps growing.
  EXPECT_EQ(rewards->rewardText->text, "+" + GameHelper::FormatPrice(income * 360, true));
  // The creatures on the board go on earning meanwhile; a critical coin is worth several seconds of income.
  EXPECT_NEAR(money.Coins(), coins + income * 360, income * 12);
  EXPECT_EQ(money.Diamonds(), diamonds + 2);
  EXPECT_EQ(money.DiamondsInSafe(), static_cast<uint64_t>(2 * PlayerResourcesDataWrapper::DiamondSafeMultiplier));
  EXPECT_EQ(Planet().GetData().PlanetResourceData.Cretures.size(), creatures + 1);
  // The new creature is appended, so the last entry is the gift.
  const int id = Planet().GetData().PlanetResourceData.Cretures.back()->Id;
  EXPECT_GE(id, 2);
  EXPECT_LE(id, 4) << "six opened: a creature from 2 to 4";
  ASSERT_NE(Lock(), nullptr);
  // Comparing the timer's own two ends gives its exact length, however much time the test has
  // spent since the click.
  EXPECT_DOUBLE_EQ(Lock()->TimeEnd - Lock()->TimeStart, RewardStoreLootBox::lockTime);
  gametest::KeepShot(game.Screenshot(), "store-loot-box-gift.png");
  TakeAll();
  EXPECT_EQ(game.Popup<TakeRewardsPopup>(), nullptr) << "three rewards, then it closes";

  // Locked: the button does nothing and the store counts the time down.
  engine::GameObject* locked = game.InPopup<StoreDiamondPopup>("LootBox/Locked");
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->get_component_in_children<engine::Text>()->text.empty());
  gametest::KeepShot(game.Screenshot(), "store-loot-box-locked.png");
  const uint64_t after = money.Diamonds();
  // The click must land, so that the unchanged balance and the absent rewards prove that the
  // locked button ignores it and not that it was missed.
  ASSERT_TRUE(game.Click(locked));
  game.Seconds(0.6);
  EXPECT_EQ(game.Popup<TakeRewardsPopup>(), nullptr);
  EXPECT_EQ(money.Diamonds(), after);
}

TEST_F(StoreLootBox, OnceTheLockIsOverALaterOpeningGivesOneRewardAndLocksAgain) {
  // A one-second lock stands for an earlier opening, which spares the test the real wait. It is
  // the only thing prepared here, so it is also what turns the next opening into a later one
  // without the first gift.
  auto lock = TimeController::Instance().CreateTimer(TypeTimer::RewardStoreLootbox, 1);
  ASSERT_NE(lock, nullptr);
  game.Seconds(2.5);
  ASSERT_TRUE(Lock()->IsDone);
  ASSERT_NE(OpenStore(), nullptr);
  EXPECT_EQ(game.InPopup<StoreDiamondPopup>("LootBox/Locked"), nullptr) << "ready again";
  const std::size_t creatures = Planet().GetData().PlanetResourceData.Cretures.size();
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("LootBox/Open")));
  game.Seconds(0.6);
  ASSERT_NE(game.Popup<TakeRewardsPopup>(), nullptr);
  // The test still holds the old timer, so its address can't be used again and a different pointer
  // really means a new lock.
  ASSERT_NE(Lock(), lock) << "a new lock";
  EXPECT_FALSE(Lock()->IsDone);
  EXPECT_DOUBLE_EQ(Lock()->TimeEnd - Lock()->TimeStart, RewardStoreLootBox::lockTime);
  // The reward is drawn at random, so both values may be false. Coins aren't compared, because the
  // creatures earn them all the while.
  const bool oneCreature = Planet().GetData().PlanetResourceData.Cretures.size() == creatures + 1;
  const bool someDiamonds = PlayerData::DataResources->Diamonds() > diamonds;
  EXPECT_FALSE(oneCreature && someDiamonds) << "one reward only";
  // A single tap has to close the popup, which shows that the list held one reward. TakeAll would
  // hide a longer one.
  ASSERT_TRUE(game.Click(game.InPopup<TakeRewardsPopup>("Next")));
  game.Seconds(0.8);
  EXPECT_EQ(game.Popup<TakeRewardsPopup>(), nullptr) << "a list of one";
}

// The store's diamond packs read whole and alike in each language on the screens players have: a long name takes
// two lines at about its neighbours' size instead of shrinking alone.
class StoreDiamondScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  // The window size comes from the test's parameter and must be known before the game starts, so
  // it is passed as the driver is built.
  StoreDiamondScreens()
      : game(gametest::GameDriver::Options{gametest::GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                           static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  // The language and the log's echo outlive the test. Restoring them here works even when an
  // assertion leaves the test early, so later tests find English again.
  ~StoreDiamondScreens() override {
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  gametest::GameDriver game;
};

TEST_P(StoreDiamondScreens, ThePacksNamesReadWholeAndAlike) {
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.Click(game.Find("TopBar/Store")));
  // The popup exists before it is ready, and accepting the back key is the sign that it has
  // finished opening. Layout measured earlier could be that of a popup still moving.
  ASSERT_TRUE(game.RunUntil([this] {
    return game.Popup<StoreDiamondPopup>() && game.Popup<StoreDiamondPopup>()->IsAvailableForBackPressing();
  }));
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    // The store stays open, so its tiles have to follow the change by themselves. The two frames
    // give them time to set and fit their texts.
    Localizator::ChangeLanguage(language);
    game.Frames(2);
    float smallest = 1e9f, largest = 0;
    for (int i = 1; i <= 6; ++i) {
      engine::GameObject* title = game.InPopup<StoreDiamondPopup>("Tile diamonds.pack." + std::to_string(i) + "/Title");
      ASSERT_NE(title, nullptr) << i;
      // The size after fitting, not the one asked for: a long name shows up here as a smaller
      // number.
      const float size = title->get_component<engine::Text>()->fitted_font_size();
      smallest = std::min(smallest, size);
      largest = std::max(largest, size);
      // Checks from the tile down, so a title that runs into the price or another part of its tile
      // is found too.
      const auto faults = gametest::LayoutCheck::FaultsUnder(*title->transform().parent()->game_object());
      EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    }
    // If the largest name is drawn at 40, the smallest may go down to 34.
    EXPECT_GE(smallest, largest * 0.85f) << "no name set much smaller than the others";
    gametest::KeepShot(game.Screenshot(), ("store-diamonds-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
  }
}

// Three upright windows of nearly the same shape but slightly different widths, since a name that
// just fits at 546 may break or shrink at 506. Each size runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(Screens, StoreDiamondScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
