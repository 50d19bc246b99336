// The reward chest flying over the board, its offer for a video, and the roll it shares with the store's loot box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/CatController.h"
#include "board/GameController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/sinks/SinkRewards.h"
#include "economy/sinks/VAChestGameObject.h"
#include "economy/sinks/VAChestPopup.h"
#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "screens/GuiController.h"
#include "services/QorvexaLocator.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

using gametest::Planet;

// Follows the chest from the merge that makes it ready, through flight and tap, to the offer and
// its one reward, and then checks the roll by itself. The RewardChest fixture loads the ad script
// before the game starts, and the fixture for videos closed early changes only that script. A
// reward may be coins, diamonds or a creature, so these tests compare all three before and after
// instead of expecting one. ChestRoll calls static functions without a game, ChestRewards has only
// the player's data, and RewardChestScreens measures the popup's layout at several window sizes.
class RewardChest : public ::testing::Test {
 protected:
  // "finish" lets a video run to its end; a derived fixture passes another script, which SetUp
  // then loads.
  explicit RewardChest(const char* adsScript = "finish") : script(adsScript) {}
  void SetUp() override {
    // Short videos: a finished one ends after two seconds.
    engine::Config::instance().load_text(std::string(R"({"AdsRewardedSeconds": 2, "AdsScript": ")") + script + R"("})");
    ASSERT_TRUE(game.StartGame());
    // The tests tap the video button, so they begin only once a video is loaded.
    ASSERT_TRUE(game.RunUntil([] { return QorvexaLocator::getPlugin()->IsRewardedVideoLoaded(); }, 600));
    chest = VAChestGameObject::Instance();
    ASSERT_NE(chest, nullptr) << "the main scene has its chest";
  }
  // Config is one shared instance, so the script is cleared for the tests that follow. A
  // destructor's body runs before the members go, so the game still exists at this point.
  ~RewardChest() override { engine::Config::instance().clear(); }

  // The first session's chest waits for creatures 3 and 4 on the field at a merge.
  void MakeReady() {
    // Opened quietly: no new-creature popups over the board.
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    // Adds only the ids missing up to 4, so a second call adds none. id / 6 gives the region: 0 to
    // 4 all fall into region 0.
    for (int id = progress.GetNumberOpenedCreatures(); id < 5; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    GameController::Instance()->CreateCat(3, {0, 0, 0}, false, -1);
    GameController::Instance()->CreateCat(4, {0.5f, 0, 0}, false, -1);
    // Raised by hand in place of a real merge into creature 4. The chest looks at the field at
    // this moment, so both creatures have to stand there first.
    CatController::CatsMergedEvent.invoke(4);
  }
  // Worked out anew for each tap, because the chest moves and an older point could miss it.
  engine::Vector2 ChestOnScreen() const {
    const engine::Vector3 at = engine::Camera::main()->world_to_screen(chest->transform()->position());
    return {at.x, at.y};
  }
  VAChestPopup* TapTheFlyingChest() {
    MakeReady();
    // Null when no flight begins, so callers check the result before they use the popup.
    if (!game.RunUntil([this] { return chest->IsActiveChest(); }, 30)) return nullptr;
    game.Seconds(6);  // well onto the screen
    game.ClickAt(ChestOnScreen());
    game.Seconds(0.6);
    return game.Popup<VAChestPopup>();
  }

  std::string script;
  GameDriver game;
  VAChestGameObject* chest = nullptr;
};

TEST_F(RewardChest, InTheFirstSessionItWaitsForCreaturesThreeAndFourAndThenHoldsTheUpgradeMarkBack) {
  // The rule below holds for the first session only, so a fresh game has to count as session 1.
  ASSERT_EQ(PlayerData::DataStatistic->GetNowSession(), 1);
  EXPECT_FALSE(chest->IsReadyToUse());
  PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
  // Opens the same creatures as MakeReady, but only creature 4 is then put on the field: what is
  // missing is creature 3.
  for (int id = progress.GetNumberOpenedCreatures(); id < 5; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  GameController::Instance()->CreateCat(4, {0, 0, 0}, false, -1);
  CatController::CatsMergedEvent.invoke(4);
  game.Seconds(1);
  EXPECT_FALSE(chest->IsReadyToUse()) << "one creature 4 is not enough";
  EXPECT_FALSE(chest->IsActiveChest());

  MakeReady();
  EXPECT_TRUE(chest->IsReadyToUse());
  // A tenth of a second is enough here, against the 25 seconds of later sessions.
  game.Seconds(0.1);
  ASSERT_TRUE(chest->IsActiveChest()) << "right after the merge in the first session";
  auto pause = TimeController::Instance().GetTimer(TypeTimer::UpgradeCreatureAndChestDelay);
  ASSERT_NE(pause, nullptr);
  // The flight also starts the pause that it shares with the upgrade mark; its length is the
  // distance between the timer's two ends.
  EXPECT_DOUBLE_EQ(pause->TimeEnd - pause->TimeStart, VAChestGameObject::SharedPauseSeconds);
  // The next wait is drawn between three and five minutes, so the 70 seconds run further down stay
  // well below it.
  EXPECT_GE(chest->DelayTime(), 180);
  EXPECT_LE(chest->DelayTime(), 300);
  game.Seconds(8);
  gametest::KeepShot(game.Screenshot(), "reward-chest-flying.png");

  // A region change sends it back to wait, seen on the board as it is.
  ASSERT_TRUE(chest->rendererWatcher);
  // Still in view, so the chest's absence after the event comes from the region change and not
  // from a flight that was over anyway.
  EXPECT_TRUE(chest->rendererWatcher->isVisible);
  GuiController::Instance()->EndChangeRegionEvent.invoke();
  EXPECT_FALSE(chest->IsActiveChest());
  game.Seconds(70);
  EXPECT_FALSE(chest->IsActiveChest()) << "the next flight waits three minutes at least";
}

TEST_F(RewardChest, FromTheSecondSessionItFliesTwentyFiveSecondsAfterTheBoardStarts) {
  PlayerData::DataStatistic->GetData().Session = 2;
  // The session was changed after the game had started, so start() runs again to take it up and
  // begin the wait.
  chest->start();  // as the board's start in a later session
  EXPECT_TRUE(chest->IsReadyToUse());
  // The synchronised clock counts whole seconds.
  game.Seconds(24);
  EXPECT_FALSE(chest->IsActiveChest());
  // 24 seconds are below the 25 and 27 above, which leaves room for a clock of whole seconds.
  game.Seconds(3);
  EXPECT_TRUE(chest->IsActiveChest());
  // The flight began before this wait, so one full flight length is surely past its end.
  game.Seconds(VAChestGameObject::FlightSeconds);
  EXPECT_FALSE(chest->IsActiveChest()) << "the flight is over";
}

TEST_F(RewardChest, TappingItOpensTheOfferAndAWatchedVideoPaysOneReward) {
  VAChestPopup* popup = TapTheFlyingChest();
  ASSERT_NE(popup, nullptr) << "a tap on the flying chest opens its offer";
  EXPECT_FALSE(chest->IsActiveChest()) << "the chest goes back to wait";
  // Index 1 is the diamonds' line, between the coins at 0 and the creatures at 2.
  EXPECT_EQ(popup->mainRewardsTexts[1]->text, "1 - 3");
  EXPECT_TRUE(popup->videoAdsButton->active_self());
  gametest::KeepShot(game.Screenshot(), "reward-chest-offer.png");

  // All the values are read before the video, since the roll decides which of them grows.
  const double coins = PlayerData::DataResources->Coins();
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const uint64_t safe = PlayerData::DataResources->DiamondsInSafe();
  const std::size_t creatures = Planet().GetData().PlanetResourceData.Cretures.size();
  ASSERT_TRUE(game.Click(game.InPopup<VAChestPopup>("MainRegion/Video")));
  // The same popup turns from offer to reward, so the pointer taken above still serves.
  ASSERT_TRUE(game.RunUntil([popup] { return popup->IsRewarded(); }, 300)) << "the video was watched";
  game.Seconds(0.5);
  // The flag must be down again once the video is over, paid or not; the test with the closed
  // video asks for the same.
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(popup->rewardRegion->active_self());
  EXPECT_FALSE(popup->mainRegion->active_self());
  EXPECT_TRUE(PlayerData::DataStatistic->IsTypeAdWarningShowed(TypeAdWarning::RewardChest));
  const bool paid = PlayerData::DataResources->Coins() > coins || PlayerData::DataResources->Diamonds() > diamonds ||
                    Planet().GetData().PlanetResourceData.Cretures.size() > creatures;
  EXPECT_TRUE(paid);
  // Holds for each kind of reward: even when the roll paid diamonds, none may have gone to the
  // safe.
  EXPECT_EQ(PlayerData::DataResources->DiamondsInSafe(), safe) << "the chest's diamonds stay out of the safe";
  gametest::KeepShot(game.Screenshot(), "reward-chest-reward.png");
  ASSERT_TRUE(game.Click(game.InPopup<VAChestPopup>("RewardRegion/Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<VAChestPopup>(), nullptr);
}

TEST_F(RewardChest, TheQuestsFreeChestPaysOnceWithoutAVideo) {
  // Creatures on the board: an income, so that a coins reward shows too.
  MakeReady();
  // Switched off, the flying chest takes no part; the popup is opened directly.
  chest->game_object()->set_active(false);
  VAChestPopup* popup = VAChestPopup::Open();
  ASSERT_NE(popup, nullptr);
  game.Seconds(0.6);
  const double coins = PlayerData::DataResources->Coins();
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const std::size_t creatures = Planet().GetData().PlanetResourceData.Cretures.size();
  // Pays within the call, so the new values can be read at once.
  popup->GiveReward();
  const double coinsAfter = PlayerData::DataResources->Coins();
  const uint64_t diamondsAfter = PlayerData::DataResources->Diamonds();
  const std::size_t creaturesAfter = Planet().GetData().PlanetResourceData.Cretures.size();
  EXPECT_TRUE(coinsAfter > coins || diamondsAfter > diamonds || creaturesAfter > creatures);
  // The second call must change nothing. No game time runs between the two, so no income comes in
  // and even the coins can be compared for equality.
  popup->GiveReward();
  EXPECT_EQ(PlayerData::DataResources->Coins(), coinsAfter);
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamondsAfter);
  EXPECT_EQ(Planet().GetData().PlanetResourceData.Cretures.size(), creaturesAfter);
  EXPECT_EQ(game.InPopup<VAChestPopup>("MainRegion/Video"), nullptr) << "no video button on the result";
  EXPECT_FALSE(PlayerData::IsRewardShowing);
}

class RewardChestClosedEarly : public RewardChest {
 protected:
  // The script is the whole difference; the inherited SetUp loads it.
  RewardChestClosedEarly() : RewardChest("close") {}
};

TEST_F(RewardChestClosedEarly, AVideoClosedEarlyPaysNothingAndTheOfferStays) {
  VAChestPopup* popup = TapTheFlyingChest();
  ASSERT_NE(popup, nullptr);
  // Coins are left out, because the creatures on the board can earn some while the seconds run.
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  const std::size_t creatures = Planet().GetData().PlanetResourceData.Cretures.size();
  ASSERT_TRUE(game.Click(game.InPopup<VAChestPopup>("MainRegion/Video")));
  // Longer than the two seconds of a whole video, so a reward paid by mistake would have arrived
  // by now.
  game.Seconds(3);
  EXPECT_FALSE(popup->IsRewarded());
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(popup->mainRegion->active_self());
  EXPECT_FALSE(popup->rewardRegion->active_self());
  EXPECT_TRUE(popup->videoAdsButton->active_self()) << "the offer stays for another try";
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds);
  EXPECT_EQ(Planet().GetData().PlanetResourceData.Cretures.size(), creatures);
  ASSERT_TRUE(game.Click(game.InPopup<VAChestPopup>("MainRegion/No")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<VAChestPopup>(), nullptr);
}

TEST(ChestRoll, TheRollsBoundariesAndTheCreaturesRange) {
  // Both edges of each band: 0 to 74 pay coins, 75 to 89 diamonds, 90 to 99 a creature.
  struct Case {
    int r;
    SinkRewards::ChestReward::Kind kind;
  } cases[] = {{0, SinkRewards::ChestReward::Kind::Coins},     {74, SinkRewards::ChestReward::Kind::Coins},
               {75, SinkRewards::ChestReward::Kind::Diamonds}, {89, SinkRewards::ChestReward::Kind::Diamonds},
               {90, SinkRewards::ChestReward::Kind::Creature}, {99, SinkRewards::ChestReward::Kind::Creature}};
  for (const Case& c : cases) EXPECT_EQ(SinkRewards::Of(c.r, 2).kind, c.kind) << "r " << c.r;
  // The rows fit a count capped at 24, less 4 for the lowest id and less 2 for the highest,
  // neither below 0. So 25 opened count as 24 and give 20 to 22, while 3 give 0 to 1.
  struct Range {
    int opened;
    int lowest;
    int highest;
  } ranges[] = {{1, 0, 0}, {3, 0, 1}, {4, 0, 2}, {25, 20, 22}};
  for (const Range& c : ranges) {
    EXPECT_EQ(SinkRewards::LowestCreatureId(c.opened, 24), c.lowest) << c.opened << " opened";
    EXPECT_EQ(SinkRewards::HighestCreatureId(c.opened, 24), c.highest) << c.opened << " opened";
  }
  // The offer: one to five minutes of income, the diamonds the roll pays, the creatures from the fourth below.
  const auto lines = VAChestPopup::OfferLines(10, 24, 9);
  // An income of 10 a second makes 600 in one minute and 3000 in five.
  EXPECT_EQ(lines[0], GameHelper::FormatPrice(600, true) + " - " + GameHelper::FormatPrice(3000, true));
  EXPECT_EQ(lines[1], "1 - 3");
  // The range starts at 9 - 4 = 5 and ends three higher, at 8. In the next check 2 - 4 would be
  // negative, so it starts at 0 and ends at 3.
  EXPECT_NE(lines[2].find(" 5-8 "), std::string::npos) << lines[2];
  EXPECT_NE(VAChestPopup::OfferLines(10, 24, 2)[2].find(" 0-3 "), std::string::npos);
}

class ChestRewards : public gametest::GameTest {
 protected:
  // The player's data alone, with no scene: the saves are loaded first, then Init runs.
  ChestRewards() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
};

TEST_F(ChestRewards, OnlyTheLootBoxPutsItsDiamondsIntoTheSafe) {
  PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
  // Empties the safe. The last check compares it with 2 * DiamondSafeMultiplier and adds no
  // earlier content, so it holds only from an empty safe.
  money.GetDiamondFromSave();
  const uint64_t diamonds = money.Diamonds();
  const uint64_t safe = money.DiamondsInSafe();
  RewardItem line = SinkRewards::Grant({SinkRewards::ChestReward::Kind::Diamonds, 3}, SinkRewards::Payer::RewardChest);
  EXPECT_EQ(line.CountText, "+3");
  EXPECT_EQ(money.Diamonds(), diamonds + 3);
  EXPECT_EQ(money.DiamondsInSafe(), safe);
  SinkRewards::Grant({SinkRewards::ChestReward::Kind::Diamonds, 2}, SinkRewards::Payer::LootBox);
  EXPECT_EQ(money.Diamonds(), diamonds + 5);
  // Only the loot box's 2 diamonds count; with the chest's 3 the safe would hold five times the
  // multiplier.
  EXPECT_EQ(money.DiamondsInSafe(), static_cast<uint64_t>(2 * PlayerResourcesDataWrapper::DiamondSafeMultiplier));
}

// The offer's lines with the long ranges of a planet far on, each on its own line beside its icon, in each
// language, on the screens players have.
class RewardChestScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  // The window takes its size from the suite's parameter, cut to whole pixels. The log's echo is
  // off for the run, and the destructor turns it on again.
  RewardChestScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~RewardChestScreens() override {
    // The language is shared by the whole program, so the tests that follow must not inherit the
    // last one of the loop.
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  GameDriver game;
};

TEST_P(RewardChestScreens, LongRangesStayOnTheirLines) {
  ASSERT_TRUE(game.StartGame());
  VAChestPopup* popup = VAChestPopup::Open();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  for (Language language : Localizator::Languages()) {
    // Names the language's index in a failure, as one popup goes through them all.
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    const auto lines = VAChestPopup::OfferLines(1765.67, 30, 30);
    // 1765.67 * 60 = 105940.2, shown as 105.94K. rfind from position 0 gives 0 only when the text
    // begins with these characters.
    ASSERT_EQ(lines[0].rfind("105.94K - ", 0), 0u) << lines[0];
    // Written after the change of language, so the long lines are the ones measured; the two
    // frames let the layout follow.
    for (std::size_t i = 0; i < lines.size(); ++i) popup->mainRewardsTexts[i]->set_text(lines[i]);
    game.Frames(2);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*popup->mainRegion.get());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const engine::Rect icon =
          GameDriver::ScreenRect(*game.InPopup<VAChestPopup>("MainRegion/Icon" + std::to_string(i)));
      const engine::Rect line = GameDriver::ScreenRect(*popup->mainRewardsTexts[i]->game_object());
      // One pixel of slack for rounding; the icon has to end where its line begins, or before.
      EXPECT_LE(icon.x_max(), line.x + 1) << "the icon " << i << " left of its line";
    }
    // The video button's word right of its icon.
    engine::GameObject* video = game.InPopup<VAChestPopup>("MainRegion/Video");
    ASSERT_NE(video, nullptr);
    EXPECT_LE(GameDriver::ScreenRect(*video->transform().find("Icon")->game_object()).x_max(),
              GameDriver::ScreenRect(*video->transform().find("Text")->game_object()).x + 1);
    // Width and language index keep the pictures of all runs apart. The joined string lives until
    // the call has returned, so c_str() stays valid for it.
    gametest::KeepShot(game.Screenshot(), ("reward-chest-long-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
  }
}

// Three portrait sizes, each of which runs through all the languages. Their widths differ, which
// the pictures' names rely on.
INSTANTIATE_TEST_SUITE_P(Screens, RewardChestScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
