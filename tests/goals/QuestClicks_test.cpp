// The quests as a player meets them: the main screen's button once more than 6 creatures are open on the first
// planet and the region was changed, its popup with go-to and collect, the sixth quest's chest, the wait and the
// video that skips it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/CreatureStorePopup.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/sinks/VAChestPopup.h"
#include "engine/services/Config.h"
#include "goals/QuestPopup.h"
#include "goals/QuestsButton.h"
#include "goals/QuestsHelper.h"
#include "kit/Localizator.h"
#include "kit/effects/StaticBlur.h"
#include "planets/missions/MissionPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;

// Fixture that runs the whole game and plays it by clicks. The tests call MeetTheButton first,
// because the button is inactive for a new player. FinishCurrentQuest takes effect only after the
// quests were seen, which opening the popup or SetSeenQuests brings about. Log echo is off while a
// test runs and is put back afterwards.
class QuestClicksTest : public ::testing::Test {
 protected:
  // The start is checked with EXPECT, since gtest's ASSERT macros return and so cannot be used in
  // a constructor. A failed start is reported, but the test body still runs. A derived fixture may
  // pass its own window size through the options.
  explicit QuestClicksTest(GameDriver::Options options = {}) : game(options) {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  // The language is static state that outlives the fixture. QuestRewardScreens walks through the
  // languages and may stop at any of them when an ASSERT fails, so English is put back here for
  // the next test.
  ~QuestClicksTest() override {
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }

  // Null when no object of that name is found, so a test asserts the result before using it.
  static QuestsButton* Button() {
    engine::GameObject* object = engine::GameObject::find("QuestsButton");
    return object ? object->get_component<QuestsButton>() : nullptr;
  }
  // Seven creatures of the first planet open and one region change behind the player.
  void MeetTheButton() {
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
    // Starts at the number already open, so only the missing creatures are added. Ids 0 to 5 go to
    // region 0 and id 6 to region 1 (6 / 6), which makes seven, one more than the six that keep
    // the button hidden.
    for (int id = progress.GetNumberOpenedCreatures(); id < 7; ++id) progress.AddNewCreatureInRegion(id / 6, id);
    // The count is set before the event is raised, so a listener that reads it finds one region
    // change behind the player.
    PlayerData::DataStatistic->SetCountChangeRegions(1);
    GuiController::Instance()->EndChangeRegionEvent.invoke();
  }
  // Waits until the popup is there and also accepts the back key, so that a following click does
  // not meet one still opening. The wait's own result is dropped: if it runs out, the popup may be
  // null, and callers assert on that.
  QuestPopup* OpenPopup() {
    EXPECT_TRUE(game.Click(game.Find("QuestsButton/View")));
    game.RunUntil(
        [this] { return game.Popup<QuestPopup>() && game.Popup<QuestPopup>()->IsAvailableForBackPressing(); });
    return game.Popup<QuestPopup>();
  }
  // The ASSERTs leave this helper but not the test that called it, so a failed close is reported
  // and the test goes on.
  void ClosePopup() {
    ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Close")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<QuestPopup>(), nullptr);
  }
  // The current quest done by the game's own reports.
  static void FinishCurrentQuest() {
    const QuestData& quest = *QuestsHelper::GetCurrentQuest();
    // Reports just what is missing: with N 5 and Progress 2 it sends 3. It goes through the
    // counting rules of the game, so before the quests were seen the report leaves Progress as it
    // was.
    QuestProgress::TrackProgress(quest.Type, quest.N - quest.Progress);
  }

  GameDriver game;
};

TEST_F(QuestClicksTest, TheButtonComesWithItsQuestAndAPlayerCollectsIt) {
  QuestsButton* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsActive()) << "a new player has not met the quests";
  MeetTheButton();
  ASSERT_TRUE(button->IsActive());
  // A quest that is not done at once (a coins quest under a coin a second would be).
  QuestData& first = *QuestsHelper::GetCurrentQuest();
  first.Type = QuestType::TapCreature;
  first.N = 5;
  first.Progress = 0;
  // A fixed diamond reward lets the balance be checked exactly further down.
  first.TypeMoneyReward = TypeMoney::Diamond;
  first.RewardCount = 2;
  EXPECT_TRUE(button->view->active_self());
  EXPECT_EQ(button->buttonImage->sprite->texture, button->importantSprite->texture) << "never seen";

  // This first opening has a lasting effect: it marks the quests as seen, and from then on
  // reported progress counts.
  QuestPopup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(QuestsHelper::HasSeenQuests());
  EXPECT_TRUE(popup->buttonGoTo->active_self());
  EXPECT_FALSE(popup->buttonCollect->active_self());
  EXPECT_EQ(popup->questProgressText->get_text(), "0/" + std::to_string(popup->ShownQuest().N));
  // A "{0}" left in the text would mean that the number was not filled into the translated string.
  EXPECT_EQ(popup->packProgressText->get_text().find("{0}"), std::string::npos);
  gametest::KeepShot(game.Screenshot(), "quest-popup.png");
  // Closed before the quest is finished, so that the button can show a done quest the player has
  // not looked at yet.
  ClosePopup();

  FinishCurrentQuest();
  EXPECT_EQ(button->buttonImage->sprite->texture, button->readySprite->texture);
  EXPECT_TRUE(button->notificationIcon->active_self()) << "a done quest not seen yet";
  EXPECT_FLOAT_EQ(button->progressFill->get_fill_amount(), 1);
  gametest::KeepShot(game.Screenshot(), "quest-button-ready.png");

  // Both balances are read before the popup opens, as the base for the reward check after Collect.
  const double coins = PlayerData::DataResources->Coins();
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();
  popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(button->notificationIcon->active_self());
  // A copy, because collecting moves the pack on to its next quest while the reward of this one is
  // still to be checked.
  const QuestData collected = popup->ShownQuest();
  ASSERT_TRUE(collected.IsDone());
  ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Collect")));
  EXPECT_TRUE(popup->IsGettingReward());
  // The reward is still on show after 1.5 s, yet the balance must already hold it. The further 2.5
  // s below see the show through to its end.
  game.Seconds(1.5);
  gametest::KeepShot(game.Screenshot(), "quest-reward.png");
  // Diamonds must match to the unit. Coins are checked from below only, as the player may also
  // earn some while the game runs.
  if (collected.TypeMoneyReward == TypeMoney::Diamond)
    EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds + static_cast<uint64_t>(collected.RewardCount));
  else
    EXPECT_GE(PlayerData::DataResources->Coins(), coins + collected.RewardCount);
  game.Seconds(2.5);
  EXPECT_FALSE(popup->IsGettingReward());
  EXPECT_EQ(QuestsHelper::GetPackProgress(), 1);
  // One quest of six collected: star 0 is lit, star 1 is not, and the glow on star 1 marks the
  // quest that is now current.
  EXPECT_TRUE(popup->starList[0]->game_object()->active_self());
  EXPECT_FALSE(popup->starList[1]->game_object()->active_self());
  EXPECT_TRUE(popup->starGlowList[1]->game_object()->active_self());
  EXPECT_EQ(game.Popup<VAChestPopup>(), nullptr) << "only the sixth quest brings the chest";
}

TEST_F(QuestClicksTest, TheRewardStandsOnAFrostedStillOfTheBoardBehindTheWindow) {
  MeetTheButton();
  ASSERT_NE(OpenPopup(), nullptr);  // progress counts once the quests are seen
  ClosePopup();
  FinishCurrentQuest();
  QuestPopup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(StaticBlur::Instance(), nullptr) << "the popup brings its blur";
  engine::RawImage& ground = *popup->rewardsBackground;
  // The starting point of the fade: without it, the full alpha a second later would not show that
  // Collect brought the still in.
  EXPECT_FLOAT_EQ(ground.alpha(), 0);
  ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Collect")));
  game.Seconds(1);
  gametest::KeepShot(game.Screenshot(), "quest-reward-blur.png");
  EXPECT_FLOAT_EQ(ground.alpha(), 1) << "faded in over 0.8 s";
  ASSERT_TRUE(ground.texture.valid());
  const engine::Vector2 screen = GameDriver::ScreenSize();
  // The still has a quarter of the screen's size each way, and the integer division drops the
  // rest: a width of 540 gives 135, and 546 gives 136.
  EXPECT_EQ(ground.texture.width(), static_cast<int>(screen.x) / 4);
  EXPECT_EQ(ground.texture.height(), static_cast<int>(screen.y) / 4);
  // It shows the part of the board the window covers.
  const engine::Rect window = GameDriver::ScreenRect(*ground.game_object());
  // uv_rect holds fractions of the screen, so multiplying by the screen's size gives pixels to
  // compare with the window's rectangle. On a screen 540 wide, a window starting at x 54 needs a
  // uv x of 0.1. One pixel is left for rounding.
  EXPECT_NEAR(ground.uv_rect.x * screen.x, window.x, 1);
  EXPECT_NEAR(ground.uv_rect.y * screen.y, window.y, 1);
  EXPECT_NEAR(ground.uv_rect.width * screen.x, window.width, 1);
  EXPECT_NEAR(ground.uv_rect.height * screen.y, window.height, 1);
  game.Seconds(4);
  EXPECT_FALSE(popup->IsGettingReward());
  EXPECT_FLOAT_EQ(ground.alpha(), 0) << "gone with the reward";
}

TEST_F(QuestClicksTest, GoToLeadsWhereTheQuestIsDone) {
  MeetTheButton();
  struct Case {
    QuestType type;
    // Polled after the click on GoTo until it holds, so it has to be false beforehand or it would
    // prove nothing.
    std::function<bool()> arrived;
  };
  const std::vector<Case> cases = {
      {QuestType::BuyCreatures, [&] { return game.Popup<CreatureStorePopup>() != nullptr; }},
      {QuestType::BuyUpgrades, [&] { return game.Popup<UpgradeShopPopup>() != nullptr; }},
      {QuestType::GetCreatures, [&] { return PlayerData::DataPlanets->GetCurrentPlanet()->GetIdCurrentRegion() == 0; }},
      {QuestType::TapCreature, [&] { return game.Popup<QuestPopup>() == nullptr; }},
      // Last: the space screen stays open.
      {QuestType::FinishMissions, [&] { return game.Popup<MissionPopup>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Nothing is collected in this test, so the same quest is rewritten for each case. Progress 0
    // of 5 keeps it undone, which makes the popup offer GoTo instead of Collect.
    QuestData& quest = *QuestsHelper::GetCurrentQuest();
    quest.Type = c.type;
    quest.Progress = 0;
    quest.N = 5;
    // The board is moved to region 1 first. Left in region 0, the case would count as arrived
    // before the click did anything.
    if (c.type == QuestType::GetCreatures) PlayerData::DataPlanets->GetCurrentPlanet()->SetIdCurrentRegion(1);
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("GoTo")));
    EXPECT_TRUE(game.RunUntil(c.arrived, 240));
    game.Seconds(1);
    EXPECT_EQ(game.Popup<QuestPopup>(), nullptr);
    // Whichever shop was opened is closed again, so that the quests button can be clicked in the
    // next round.
    if (auto* store = game.Popup<CreatureStorePopup>()) store->PressNo();
    if (auto* shop = game.Popup<UpgradeShopPopup>()) shop->PressNo();
    game.Seconds(1);
  }
}

TEST_F(QuestClicksTest, TheSixthQuestOpensTheChestThenTheWaitShowsUntilAVideoSkipsIt) {
  // Loaded before any popup opens, so the setting is in place when the video is waited for and
  // clicked below.
  engine::Config::instance().load_text(R"({"AdsScript": "finish"})", "test settings");
  MeetTheButton();
  // Stands in for a first visit to the popup; without it the reports of FinishCurrentQuest would
  // not count.
  QuestsHelper::SetSeenQuests();
  // Five quests are collected directly, without the popup, to leave the sixth for the clicks. The
  // current quest is asked for anew each time, because collecting moves the pack on.
  for (int i = 0; i < 5; ++i) {
    FinishCurrentQuest();
    QuestsHelper::CollectReward(*QuestsHelper::GetCurrentQuest());
  }
  FinishCurrentQuest();
  ASSERT_NE(OpenPopup(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Collect")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<VAChestPopup>() != nullptr; }, 600));
  game.Seconds(1.5);
  gametest::KeepShot(game.Screenshot(), "quest-chest.png");
  // The wait is three hours, 10800 s. The 100 s of slack cover the time that passed while the
  // reward and the chest came up.
  EXPECT_GT(QuestsHelper::GetTimeLeft(), 10700);
  // The chest may take more than one press of Escape, so the key is repeated until its popup is
  // gone.
  while (game.Popup<VAChestPopup>()) {
    game.PressKey(engine::KeyCode::Escape);
    game.Seconds(1);
  }
  // The quest popup may still be open beneath the chest or may have closed with it; both are
  // accepted.
  QuestPopup* popup = game.Popup<QuestPopup>();
  if (!popup) popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  EXPECT_TRUE(popup->timeContainer->active_self());
  EXPECT_FALSE(popup->questContainer->active_self());
  // One second into the wait 10799 s are left, which is 2 h 59 min 59 s, and the minutes then stay
  // at 59 for a while. Comparing seven characters leaves out the part that changes each second.
  EXPECT_EQ(popup->timerText->get_text().substr(0, 7), "02h 59m") << popup->timerText->get_text();
  gametest::KeepShot(game.Screenshot(), "quest-wait.png");
  // The video button is not expected at once, so the click waits until it shows.
  ASSERT_TRUE(game.RunUntil([&] { return popup->videoAds.video->active_self(); }, 240));
  ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Video")));
  ASSERT_TRUE(game.RunUntil([&] { return popup->questContainer->active_self(); }, 1200));
  EXPECT_LT(QuestsHelper::GetTimeLeft(), 0);
  EXPECT_EQ(QuestsHelper::GetPackProgress(), 0) << "the next pack";
}

// The reward on the screens players have, in each language: it stands on the panel's colour over the blurred still
// of the board behind the window, which lines up with the board (not a zoomed copy of it), and reads whole.
class QuestRewardScreens : public QuestClicksTest, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  // gtest sets the parameter before it builds the fixture, so GetParam can already be used here to
  // choose the window's size.
  QuestRewardScreens()
      : QuestClicksTest(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                            static_cast<int>(GetParam().y)}) {}
};

TEST_P(QuestRewardScreens, TheRewardStandsOnTheFrostedPanelLinedUpWithTheBoard) {
  MeetTheButton();
  // Opened and closed once before the loop, since the reports of FinishCurrentQuest count only
  // after the quests were seen.
  ASSERT_NE(OpenPopup(), nullptr);
  ClosePopup();
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    // Changed before the popup opens, so the reward is checked on a popup opened in this language.
    // Each round also collects one quest, which moves the pack on by one per language.
    Localizator::ChangeLanguage(language);
    FinishCurrentQuest();
    QuestPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<QuestPopup>("Collect")));
    game.Seconds(1);
    engine::RawImage& ground = *popup->rewardsBackground;
    EXPECT_FLOAT_EQ(ground.alpha(), 1);
    EXPECT_GT(popup->rewardsVeil->alpha(), 0.5f) << "the panel's colour over the still";
    const engine::Vector2 screen = GameDriver::ScreenSize();
    const engine::Rect shown = GameDriver::ScreenRect(*ground.game_object());
    EXPECT_NEAR(ground.uv_rect.x * screen.x, shown.x, 1);
    EXPECT_NEAR(ground.uv_rect.y * screen.y, shown.y, 1);
    EXPECT_NEAR(ground.uv_rect.width * screen.x, shown.width, 1) << "no wider a part of the screen: not enlarged";
    EXPECT_NEAR(ground.uv_rect.height * screen.y, shown.height, 1);
    // The quest's own texts and buttons lie under the opaque still now; the reward's amount reads whole.
    const auto faults = gametest::LayoutCheck::FaultsUnder(*popup->rewardText->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    // The width and the language number keep the pictures apart, as in quest-reward-540-0.png.
    gametest::KeepShot(game.Screenshot(), ("quest-reward-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
    // Waits for the veil as well as the reward itself, so that the still's alpha is read and Close
    // is clicked after the fade has ended.
    ASSERT_TRUE(game.RunUntil([&] { return !popup->IsGettingReward() && popup->rewardsVeil->alpha() == 0; }, 600));
    EXPECT_FLOAT_EQ(ground.alpha(), 0) << "gone with the reward";
    ClosePopup();
  }
}

// A quarter of the width is whole for 540 (135) but not for 546 (136.5) or 506 (126.5), so the
// line-up is also checked where the still's size had to be rounded.
INSTANTIATE_TEST_SUITE_P(Screens, QuestRewardScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
