// The mission popup as a player meets it: the offers, a flight, its end and its rewards, the video skip.
#include "planets/missions/MissionPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "kit/GameHelper.h"
#include "planets/SpaceMap.h"
#include "planets/missions/MissionOffers.h"
#include "planets/missions/MissionsFixture.h"
#include "services/QorvexaLocator.h"

namespace {

using gametest::GameDriver;
using missiontest::MissionsTest;

struct Reward {
  MissionRewardType type;
  double seconds;  // coins: seconds of income; diamonds: the count
};
struct Offer {
  double time;
  MissionType type;
  std::vector<Reward> rewards;
};

// Compares rows and rewards by position, so their order is part of the check. Coins are expected
// as seconds times income: 1200 seconds at an income of 2 must read 2400. Diamonds and creatures
// are compared as they stand. A failed assertion leaves only this helper, and the calling test
// goes on.
void ExpectOffers(const std::vector<MissionElement*>& rows, const std::vector<Offer>& offers, double income) {
  ASSERT_EQ(rows.size(), offers.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Adds the offer's index to any failure inside the loop, since all rows share the same checks.
    SCOPED_TRACE("offer " + std::to_string(i));
    EXPECT_DOUBLE_EQ(rows[i]->GetTime(), offers[i].time);
    EXPECT_EQ(rows[i]->GetMissionType(), offers[i].type);
    EXPECT_FALSE(rows[i]->isMissionActive);
    const auto& rewards = rows[i]->GetMissionRewardDatas();
    ASSERT_EQ(rewards.size(), offers[i].rewards.size());
    for (std::size_t r = 0; r < rewards.size(); ++r) {
      EXPECT_EQ(rewards[r].RewardType, offers[i].rewards[r].type);
      const double value = offers[i].rewards[r].type == MissionRewardType::Coins ? offers[i].rewards[r].seconds * income
                                                                                  : offers[i].rewards[r].seconds;
      EXPECT_NEAR(rewards[r].Value, value, 1e-6);
    }
  }
}

// Flights of six, six and twelve hours. The values are written out here instead of being read from
// the game's offer table, so a change to that table has to be repeated here on purpose. The
// creature's value of 0 is no amount; which creature is paid is worked out at payment.
const std::vector<Offer> kRegular = {
    {21600, MissionType::SimpleMission, {{MissionRewardType::Diamonds, 2}, {MissionRewardType::Coins, 600}}},
    {21600, MissionType::SimpleMission, {{MissionRewardType::Coins, 1800}, {MissionRewardType::Creature, 0}}},
    {43200,
     MissionType::RareMission,
     {{MissionRewardType::Diamonds, 5}, {MissionRewardType::Coins, 1800}, {MissionRewardType::Creature, 0}}},
};

TEST_F(MissionsTest, AFirstVisitListsTheTutorialFlightWhosePayoutBringsTheThreeRegularOffers) {
  // Without income the coin rewards would all be zero, and a wrong number of seconds would go
  // unseen.
  EarnSomething();
  const double income = Income();
  MissionPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsListOpen());
  ExpectOffers(popup->OfferRows(),
               {{300, MissionType::SimpleMission, {{MissionRewardType::Diamonds, 3}, {MissionRewardType::Coins, 1200}}}},
               income);
  EXPECT_TRUE(popup->tutorialMessage->active_self());
  Shot("missions-first-offer");

  int started = 0;
  popup->MissionStartedEvent.add([&] { ++started; });
  // The first visit has a single offer, so the name of the cloned row is enough to find its
  // button.
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Rows/OfferRow(Clone)/Start")));
  game.Frames(2);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(popup->IsListOpen());
  ASSERT_NE(Timer(), nullptr);
  EXPECT_NEAR(Timer()->TimeEnd - Timer()->TimeStart, 300, 1e-6);
  // The rewards are stored with the player's data when the flight starts, which lets a later
  // session show and pay a flight whose list row is gone.
  const auto saved = PlayerData::DataResources->GetCurrentMissionData();
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(saved->MissionRewards.size(), 2u);
  EXPECT_EQ(saved->MissionRewards[0]->RewardType, MissionRewardType::Diamonds);
  EXPECT_TRUE(PlayerData::DataProgress->HasStartedFistMission());
  EXPECT_TRUE(popup->asteroidMinigame->IsRunning());
  EXPECT_EQ(popup->rocketImage->rect_transform()->size(), MissionPopup::flyRocketSize);
  EXPECT_FALSE(popup->activeMission->takePricesCanvasGroup->interactable) << "nothing to take while it flies";
  game.Seconds(1);
  Shot("missions-flying");

  EndTheFlight();
  EXPECT_TRUE(popup->activeMission->IsMissionComplited());
  EXPECT_FALSE(popup->asteroidMinigame->IsRunning());
  EXPECT_EQ(popup->rocketImage->rect_transform()->size(), MissionPopup::idleRocketSize);
  EXPECT_TRUE(popup->activeMission->takePricesCanvasGroup->interactable);
  Shot("missions-complete");

  // Read after the flight has ended and just before the take, so the differences below are the
  // payment and little else.
  const double diamonds = Diamonds(), safe = Safe(), coins = CoinsOfPlanetIndexZero();
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Mission/Take")));
  EXPECT_EQ(Diamonds(), diamonds + 3);
  EXPECT_EQ(Safe(), safe + 3);
  // The creatures on the board go on earning meanwhile.
  EXPECT_NEAR(CoinsOfPlanetIndexZero(), coins + income * 1200, income * 5 + 1e-6);
  EXPECT_EQ(Timer(), nullptr);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().NumberOfMissionsCompleted, 1);
  EXPECT_TRUE(PlayerData::DataProgress->HasFinishedMission());
  EXPECT_FALSE(popup->tutorialMessage->active_self());
  EXPECT_NE(game.Popup<RewardPopup>(), nullptr);
  // Income is asked for anew, because the offers are priced at the income of the moment they are
  // built.
  ExpectOffers(popup->OfferRows(), kRegular, Income());

  // The next opening lists them again, built afresh.
  PopupSystem::Instance()->CloseAll();
  game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsListOpen()) << "the list waits for its button once a mission was started";
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("NoActivePanel/Choose")));
  EXPECT_TRUE(popup->IsListOpen());
  ExpectOffers(popup->OfferRows(), kRegular, Income());
  Shot("missions-regular-offers");
}

TEST_F(MissionsTest, AFlightThatEndedWhileTheGameWasClosedOpensCompleteWithoutTheGame) {
  // Sets up by hand what an earlier session would have left: the mission record, the flag that a
  // mission was started, and the timer. All three are in place before the popup opens, because it
  // chooses between list and flight when it does.
  auto mission = std::make_shared<MissionData>();
  mission->MissionType = MissionType::RareMission;
  mission->MissionRewards = {std::make_shared<MissionRewardData>(MissionRewardData{MissionRewardType::Diamonds, 5})};
  PlayerData::DataResources->SetCurrentMissionData(mission);
  PlayerData::DataProgress->SetHasStartedFistMission();
  auto timer = TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, 100);
  // The end lies 50 seconds in the past, and the two frames that follow let the timer notice it
  // before the popup is opened.
  timer->TimeEnd = Now() - 50;
  game.Frames(2);

  MissionPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsListOpen());
  EXPECT_TRUE(popup->activeMissionPanel->active_self());
  EXPECT_TRUE(popup->activeMission->IsMissionComplited());
  EXPECT_EQ(popup->activeMission->GetMissionType(), MissionType::RareMission);
  EXPECT_FALSE(popup->asteroidMinigame->IsRunning());
  EXPECT_EQ(popup->rocketImage->rect_transform()->size(), MissionPopup::idleRocketSize);
  EXPECT_TRUE(popup->activeMission->compliteText->active_self());
  // The skip button is checked once a second, so 1.5 seconds includes at least one check.
  game.Seconds(1.5);
  EXPECT_FALSE(popup->skipButton->active_self()) << "nothing to skip";
  // The result of each click is ignored on purpose; what matters is that the counter stays at zero
  // whether or not the tap lands.
  for (int tap = 0; tap < 5; ++tap) game.Click(game.InPopup<MissionPopup>("Space/PlayArea"));
  EXPECT_EQ(popup->asteroidMinigame->timerText->counter, 0) << "no game on a finished flight";
}

// A timer whose mission record is missing or broken: one logged error, it shows and pays what it holds.
struct BrokenCase {
  const char* name;
  bool withRecord;
  std::vector<std::shared_ptr<MissionRewardData>> rewards;
  double diamonds;  // what the take pays
};

// Each case runs a whole flight on damaged data, from opening the popup to taking the rewards,
// since both showing and paying read the record.
class BrokenMissionTest : public MissionsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenMissionTest, ShowsAndPaysWhatItHoldsWithOneLoggedError) {
  const BrokenCase& c = GetParam();
  // Without a record only the started flag and the timer say that a mission is under way.
  if (c.withRecord) {
    auto mission = std::make_shared<MissionData>();
    mission->MissionRewards = c.rewards;
    PlayerData::DataResources->SetCurrentMissionData(mission);
  }
  PlayerData::DataProgress->SetHasStartedFistMission();
  TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, 100);
  // Capturing starts before the popup opens and lasts past the take, so an error logged once for
  // the display and again for the payment would count as two and fail.
  coretest::LogCapture log;
  MissionPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EndTheFlight();
  const double diamonds = Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Mission/Take")));
  EXPECT_EQ(Diamonds(), diamonds + c.diamonds);
  EXPECT_EQ(Timer(), nullptr);
  int errors = 0;
  for (const std::string& line : log.lines()) errors += line.find("MISSIONS:") != std::string::npos ? 1 : 0;
  EXPECT_EQ(errors, 1);
}

// A bad entry is passed over and the good one after it is still paid. In the last case the unknown
// type carries 9 and the diamonds 1, so a balance that rises by 10 would mean the unknown reward
// was paid as diamonds.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenMissionTest,
    ::testing::Values(
        BrokenCase{"NoRecord", false, {}, 0},
        BrokenCase{"NullReward",
                   true,
                   {nullptr, std::make_shared<MissionRewardData>(MissionRewardData{MissionRewardType::Diamonds, 2})},
                   2},
        BrokenCase{"UnknownReward",
                   true,
                   {std::make_shared<MissionRewardData>(MissionRewardData{static_cast<MissionRewardType>(7), 9}),
                    std::make_shared<MissionRewardData>(MissionRewardData{MissionRewardType::Diamonds, 1})},
                   1}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The video skip, with short videos that the ad script watches to the end.
class SkipTest : public MissionsTest {
 protected:
  SkipTest() : MissionsTest(R"({"AdsRewardedSeconds": 2, "AdsScript": "finish"})") {}
  // The skip is offered only with a loaded video, so the setup waits for one. The mission's ad
  // warning is marked as already shown, so that a click on the button leads straight to the video.
  void SetUp() override {
    MissionsTest::SetUp();
    ASSERT_TRUE(game.RunUntil([] { return QorvexaLocator::getPlugin()->IsRewardedVideoLoaded(); }, 600));
    PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::Mission);
  }
};

TEST_F(SkipTest, ASkipWithUnderHalfAnHourLeftCompletesTheFlightAtTheNextUpdate) {
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  // Slightly more than the one-second interval of the button's check, so its state is fresh both
  // before and after the first finished mission is recorded.
  game.Seconds(1.2);
  EXPECT_FALSE(popup->skipButton->active_self()) << "offered only after a first finished mission";
  PlayerData::DataProgress->SetHasFinishedMission();
  game.Seconds(1.2);
  ASSERT_TRUE(popup->skipButton->active_self()) << "checked every second";
  // The whole tutorial flight lasts 300 seconds, less than one skip, so the skip has to end it
  // rather than just shorten it.
  ASSERT_LT(Timer()->TimeEnd - Now(), MissionPopup::SkipSeconds);
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("ActivePanel/Skip")));
  EXPECT_FALSE(popup->activeMission->IsMissionComplited()) << "the video plays first";
  // The video lasts 2 seconds by this fixture's settings; the extra half second leaves room for
  // the reward and the next update.
  game.Seconds(2.5);
  ASSERT_NE(Timer(), nullptr);
  EXPECT_TRUE(Timer()->IsDone);
  EXPECT_LE(Timer()->TimeEnd, Now());
  EXPECT_TRUE(popup->activeMission->IsMissionComplited());
  EXPECT_TRUE(popup->activeMission->takePricesCanvasGroup->interactable);
  EXPECT_TRUE(popup->reducedTimeText->game_object()->active_self());
  // The text shows the full length of the skip, not the smaller time that was really left.
  EXPECT_EQ(popup->reducedTimeText->get_text(), "-" + GameHelper::GetTimeStringLikeClock(MissionPopup::SkipSeconds, true));
  EXPECT_FALSE(popup->skipButton->active_self());
}

TEST_F(SkipTest, NoSkipWhileAnotherRewardIsShowing) {
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  PlayerData::DataProgress->SetHasFinishedMission();
  const double end = Timer()->TimeEnd;
  // This flag is static and outlives the test, so it is set back at the end. Only expectations lie
  // in between, so the reset is reached even when the check fails.
  PlayerData::IsRewardShowing = true;
  // Called directly instead of through the button, so the method itself has to refuse. The three
  // seconds that follow would be enough for a 2 second video to finish and pay.
  popup->Skip30Minutes();
  game.Seconds(3);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end);
  PlayerData::IsRewardShowing = false;
}

class NoVideoTest : public MissionsTest {
 protected:
  NoVideoTest() : MissionsTest(R"({"adsOutcome": "none"})") {}
};

TEST_F(NoVideoTest, WithoutALoadedVideoThereIsNoSkip) {
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  PlayerData::DataProgress->SetHasFinishedMission();
  game.Seconds(2.2);
  EXPECT_FALSE(popup->skipButton->active_self());
  const double end = Timer()->TimeEnd;
  // The hidden button is only half of the rule: the method must also do nothing when it is called
  // without a loaded video.
  popup->Skip30Minutes();
  game.Seconds(3);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end);
}

// What a headless run plays: the space button, the station, the tutorial flight's start, ten taps on the play
// area; then, once the flight has ended, the take. Points are on the 540 x 960 reference screen.
TEST_F(MissionsTest, AScriptStartsTheTutorialFlightTapsTenSecondsOffAndTakesItsRewards) {
  EarnSomething();
  GuiController* gui = GuiController::Instance();
  // Writes a one-line script, "time tap x y", due 0.1 seconds from now, then lets the game run.
  // The wait passed in has to be longer than that 0.1, or the tap has not happened when the helper
  // returns. A null control ends only this helper.
  const auto tap = [&](engine::GameObject* control, double thenSeconds) {
    ASSERT_NE(control, nullptr);
    const engine::Vector2 p = GameDriver::CentreOf(*control);
    game.PlayScript(std::to_string(engine::Time::time() + 0.1) + " tap " + std::to_string(p.x) + " " +
                    std::to_string(p.y) + "\n");
    game.Seconds(thenSeconds);
  };
  gui->OpenSpaceScreen(true);
  auto* map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  // Taps on the map count only once both of these flags read false, so the script waits for that
  // before it touches the station.
  ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
  game.Seconds(0.5);
  tap(game.Find("Station/Body"), 1);
  ASSERT_NE(game.Popup<MissionPopup>(), nullptr);
  tap(game.InPopup<MissionPopup>("Rows/OfferRow(Clone)/Start"), 0.3);
  ASSERT_NE(Timer(), nullptr);
  // Worked out from the start time and the planned length, not copied from TimeEnd, so the saved
  // value is checked against a figure of its own.
  const double planned = Timer()->TimeStart + MissionOffers::TutorialSeconds;
  engine::GameObject* play = game.InPopup<MissionPopup>("Space/PlayArea");
  ASSERT_NE(play, nullptr);
  const engine::Vector2 p = GameDriver::CentreOf(*play);
  // Ten taps 0.05 seconds apart, the first after 0.1 and the last after 0.55 seconds. That is far
  // enough apart for each to count, and the 3 seconds of play afterwards also cover the badge's
  // delay before it charges the timer.
  std::string script;
  for (int i = 0; i < 10; ++i)
    script += std::to_string(engine::Time::time() + 0.1 + 0.05 * i) + " tap " + std::to_string(p.x + 10 * i) + " " +
              std::to_string(p.y - 200) + "\n";
  game.PlayScript(script);
  game.Seconds(3);

  // Reads the stored text back instead of the live timer, which proves that the ten seconds also
  // reach the save.
  PlayerData::Save(false);
  const auto stored = SaveController::LoadPrefText("Data");
  ASSERT_TRUE(stored);
  // Without this flag a save that holds no mission timer would pass, because the loop would check
  // nothing.
  bool found = false;
  const nlohmann::json data = nlohmann::json::parse(*stored);
  for (const auto& timer : data["TimersData"]["Timers"])
    if (timer["TypeTimer"] == static_cast<int>(TypeTimer::MissionTimer)) {
      found = true;
      EXPECT_NEAR(timer["TimeEnd"].get<double>(), planned - 10, 1e-6);
    }
  EXPECT_TRUE(found) << "the saved mission timer";

  EndTheFlight();
  // The same payment as in the test by clicks: 3 diamonds to the balance and to the safe, and 1200
  // seconds of income, with five seconds of income allowed for what the creatures earn during the
  // tap and its wait.
  const double diamonds = Diamonds(), safe = Safe(), coins = CoinsOfPlanetIndexZero(), income = Income();
  tap(game.InPopup<MissionPopup>("Mission/Take"), 0.5);
  EXPECT_EQ(Diamonds(), diamonds + 3);
  EXPECT_EQ(Safe(), safe + 3);
  EXPECT_NEAR(CoinsOfPlanetIndexZero(), coins + income * 1200, income * 5 + 1e-6);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().NumberOfMissionsCompleted, 1);
}

}  // namespace
