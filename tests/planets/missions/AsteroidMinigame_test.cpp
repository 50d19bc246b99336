// The asteroid game inside the mission popup: speed, taps and their seconds, the asteroids' pay.
#include "planets/missions/asteroids/AsteroidMinigameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/services/Random.h"
#include "engine/services/RemoteSettings.h"
#include "kit/GameHelper.h"
#include "planets/missions/MissionsFixture.h"
#include "support/KeepShot.h"

namespace {

using AsteroidMinigame::Asteroid;
using AsteroidMinigame::AsteroidMinigameManager;
using gametest::GameDriver;
using missiontest::MissionsTest;
using Payout = AsteroidMinigameManager::Payout;

// Each pair of draws sits on either side of a limit. The upper limits belong to the lower band, so
// 0.01 still pays a diamond and 0.0101 pays nothing, while 0.8 pays nothing and 0.8001 pays coins.
TEST(AsteroidRules, ThePayAndThePictureFollowTheirDraws) {
  const struct {
    float value;
    Payout payout;
  } pays[] = {{0, Payout::Diamond},    {0.01f, Payout::Diamond}, {0.0101f, Payout::Nothing},
              {0.8f, Payout::Nothing}, {0.8001f, Payout::Coins}, {1, Payout::Coins}};
  for (const auto& c : pays) EXPECT_EQ(AsteroidMinigameManager::PayoutFor(c.value), c.payout) << c.value;

  // Here the limits belong to the upper band: 0.4499 gives sprite 0 and 0.45 gives sprite 1. The
  // narrow bands from 0.9 give sprites 2 to 5, the special ones, and from 0.94 on the draw falls
  // back to the plain sprite 0.
  const struct {
    float r;
    int sprite;
  } sprites[] = {{0, 0},      {0.4499f, 0}, {0.45f, 1},  {0.8999f, 1}, {0.9f, 2},
                 {0.915f, 3}, {0.925f, 4},  {0.935f, 5}, {0.94f, 0},   {0.999f, 0}};
  for (const auto& c : sprites) {
    EXPECT_EQ(Asteroid::SpriteFor(c.r), c.sprite) << c.r;
    EXPECT_EQ(Asteroid::IsSpecialSprite(c.sprite), c.sprite >= 2) << c.r;
  }

  // The cap replaces the damping instead of following it: 5 becomes exactly 4, not 4 * 0.985 =
  // 3.94. Between the bounds one call takes 1.5 percent off, and 0.05 is lifted to the floor of
  // 0.1.
  EXPECT_FLOAT_EQ(AsteroidMinigameManager::SlowedSpeed(5), 4) << "the upper bound first";
  EXPECT_FLOAT_EQ(AsteroidMinigameManager::SlowedSpeed(0.05f), 0.1f);
  EXPECT_FLOAT_EQ(AsteroidMinigameManager::SlowedSpeed(1), 0.985f);
  // The first two arguments multiply, and a wave over the third scales the product: 1 * 2 * 0.5 =
  // 1 at its lowest point, 2 * 2 * 1.5 = 6 at its highest, half a period later.
  EXPECT_NEAR(AsteroidMinigameManager::SpawnInterval(1, 2, 0), 1, 1e-6) << "half the base at t = 0";
  EXPECT_NEAR(AsteroidMinigameManager::SpawnInterval(2, 2, 3.14159265 / 0.7), 6, 1e-4) << "1.5 times at the top";
}

class MinigameTest : public MissionsTest {
 protected:
  // The generator is seeded after the base fixture is up and before the flight starts, so each
  // test's flight begins from the same draws. A failed assertion here keeps the test body from
  // running, which is why the tests use both pointers without checking them.
  void SetUp() override {
    MissionsTest::SetUp();
    engine::Random::instance().seed(7);
    popup = OpenAndStartTheTutorialFlight();
    ASSERT_NE(popup, nullptr);
    game_ = popup->asteroidMinigame.get();
    ASSERT_TRUE(game_->IsRunning());
  }
  // The taps start 200 left of the centre and move 8 to the right each time, so ten of them span
  // 72 units. They must also differ in time, since taps at the same moment count once.
  void TapThePlayArea(int times) {
    engine::GameObject* play = game.InPopup<MissionPopup>("Space/PlayArea");
    ASSERT_NE(play, nullptr);
    const engine::Vector2 corner = GameDriver::CentreOf(*play) + engine::Vector2{-200, -150};
    for (int i = 0; i < times; ++i) game.ClickAt(corner + engine::Vector2{static_cast<float>(i * 8), 0});
  }
  AsteroidMinigame::TimerText& Badge() { return *game_->timerText; }

  MissionPopup* popup = nullptr;
  // Borrowed from the popup, which owns the minigame; it must not be used once the popup is
  // destroyed.
  AsteroidMinigameManager* game_ = nullptr;
};

TEST_F(MinigameTest, TenTapsTakeTenSecondsOffOnceThePlayerPausesAndThePopupShowsThem) {
  const double end = Timer()->TimeEnd;
  TapThePlayArea(10);
  EXPECT_EQ(Badge().counter, 10);
  EXPECT_FALSE(Badge().hidden);
  EXPECT_EQ(Badge().timerText->get_text(), "-10s");
  EXPECT_GT(game_->spaceSpeed, AsteroidMinigameManager::MinSpeed);
  // A tap only raises the badge's counter. The timer is charged later with the whole sum, so a
  // series of ten taps moves TimeEnd once, by 10.
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end) << "nothing yet while the taps go on";
  game.Seconds(1.5);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end) << "the badge is still sliding away";
  // Together the two waits make 1.9 seconds, so the charge has to fall between 1.5 and 1.9 seconds
  // after the last tap. A change to the badge's pause or slide has to keep within that window or
  // move these numbers.
  game.Seconds(0.4);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end - 10);
  EXPECT_EQ(Badge().counter, 0);
  EXPECT_TRUE(popup->reducedTimeText->game_object()->active_self());
  EXPECT_EQ(popup->reducedTimeText->get_text(), "-" + GameHelper::GetTimeStringLikeClock(10, true));
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ClicksPerMissions, 10);
}

TEST_F(MinigameTest, TheSpeedStaysInItsBoundsAndTapsCloserThanAHundredthCountOnce) {
  // The comma puts the step inside the loop, so each tap comes a frame after the one before and
  // counts by itself. The limit of 4.5 leaves room for a lift of 0.5 above the cap of 4.
  for (int i = 0; i < 40; ++i) game_->OnClick(), game.Step();
  EXPECT_LE(game_->spaceSpeed, 4.5f + 1e-4f) << "a tap may lift it above 4 until the next step";
  game.Frames(3);
  EXPECT_LE(game_->spaceSpeed, 4.f) << "a fixed step brings it back";
  // Without taps the speed decays until the lower bound holds it, so it can be compared with
  // MinSpeed itself rather than with a range.
  game.Seconds(8);
  EXPECT_FLOAT_EQ(game_->spaceSpeed, AsteroidMinigameManager::MinSpeed);

  // The checks below count from this value, so they hold whatever the badge shows after the forty
  // taps and the quiet seconds.
  const int counted = Badge().counter;
  game_->OnClick();
  game_->OnClick();
  EXPECT_EQ(Badge().counter, counted + 1) << "the same moment";
  game.Step();
  game_->OnClick();
  EXPECT_EQ(Badge().counter, counted + 2) << "a frame later";
}

TEST_F(MinigameTest, ClosingThePopupTakesThePendingSecondsOffAtOnceWithoutTheBadge) {
  const double end = Timer()->TimeEnd;
  TapThePlayArea(4);
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Close")));
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end - 4);
  // This wait is longer than the badge's own delay, so a second charge of the same four seconds
  // would show up as end - 8.
  game.Seconds(2.5);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end - 4) << "counted once";
}

TEST_F(MinigameTest, AFlightThatCompletesDropsThePendingSeconds) {
  TapThePlayArea(3);
  EndTheFlight();
  // Read after the flight has ended, so the later comparison sees only what the three dropped taps
  // might still take off.
  const double end = Timer()->TimeEnd;
  EXPECT_FALSE(game_->IsRunning());
  EXPECT_EQ(Badge().counter, 0);
  game.Seconds(2.5);
  EXPECT_DOUBLE_EQ(Timer()->TimeEnd, end);
  EXPECT_FLOAT_EQ(game_->ScrollOffset(), 0);
}

TEST_F(MinigameTest, ASpecialAsteroidPaysTwoSecondsOfIncomeAndCountsAsATap) {
  // One second is enough for the list to hold an asteroid. It is then made active, special and
  // placed by hand, so the test does not depend on which sprite or position was drawn.
  game.Seconds(1);
  ASSERT_FALSE(game_->Asteroids().empty());
  Asteroid& rock = *game_->Asteroids().front();
  rock.MakeActive(true);
  rock.isSpecial = true;
  rock.GetRectTransform()->set_anchored_position({0, 250});
  const double coins = PlayerData::DataResources->Coins();
  const double income = Income();
  ASSERT_TRUE(game.Click(rock.asteroidImage->game_object()));
  // The pay is two seconds of income. The tolerance of one more second covers what the creatures
  // earn while the click is handled.
  EXPECT_NEAR(PlayerData::DataResources->Coins(), coins + 2 * income, income + 1e-6);
  EXPECT_EQ(Badge().counter, 1);
  bool shown = false;
  // Slots in the badge list can be null, hence the guard; one active badge is enough.
  for (const auto& badge : game_->Badges()) shown |= badge && badge->IsActive();
  EXPECT_TRUE(shown) << "the coins pop up over it";
  EXPECT_TRUE(rock.locked);
  game.Seconds(1);
  EXPECT_FALSE(rock.locked) << "back at a start position";
  Shot("missions-asteroid-reward");
}

TEST_F(MinigameTest, AsteroidsFallFasterWithTheSpeedAndComeBackAtTheTop) {
  game.Seconds(2);
  Asteroid* falling = nullptr;
  // Slots can be null or inactive here too. The last active asteroid in the list is the one
  // followed.
  for (const auto& rock : game_->Asteroids())
    if (rock && rock->IsActive()) falling = rock.get();
  ASSERT_NE(falling, nullptr) << "one spawned";
  const float before = falling->GetRectTransform()->anchored_position().y;
  game.Seconds(0.5);
  const float slow = before - falling->GetRectTransform()->anchored_position().y;
  // No taps were made, so the speed is at its minimum, and the distance is time * (speed + 0.5) *
  // 130. The 0.5 keeps asteroids falling even at a very low speed, and the margin of 8 absorbs
  // frame rounding.
  EXPECT_NEAR(slow, 0.5f * (AsteroidMinigameManager::MinSpeed + 0.5f) * 130, 8);
  EXPECT_GT(game_->ScrollOffset(), 0);
}

class RemoteSettingsTest : public MissionsTest {
 protected:
  // The settings are a singleton shared by the whole program. They are cleared before the base
  // fixture builds the game, so it starts on its first values, and again in TearDown so that
  // nothing reaches the next test.
  void SetUp() override {
    engine::RemoteSettings::instance().clear();
    MissionsTest::SetUp();
  }
  void TearDown() override { engine::RemoteSettings::instance().clear(); }
};

TEST_F(RemoteSettingsTest, RemoteValuesArriveAfterTheStartAndUnusableOnesKeepTheCurrent) {
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  AsteroidMinigameManager& minigame = *popup->asteroidMinigame;
  EXPECT_FLOAT_EQ(minigame.rocketAcceleration, 1) << "the first values until the settings come";
  // Values reach a minigame that is already running. A number written as a string is accepted too:
  // "3" becomes 3.
  ASSERT_TRUE(engine::RemoteSettings::instance().apply(
      R"({"ConstantRocketSpeed": 2.5, "RocketAcceleration": "3", "AsteroidSpawnTime": 0.5})"));
  EXPECT_FLOAT_EQ(minigame.spaceSpeed, 2.5f);
  EXPECT_FLOAT_EQ(minigame.rocketAcceleration, 3);
  EXPECT_FLOAT_EQ(minigame.asteroidSpawnTime, 0.5f);

  // The capture starts after the good values went in, so the three lines counted below belong to
  // the three refused ones: a word, a string that is not a finite number, and a spawn time of
  // zero. The apply itself still returns true.
  coretest::LogCapture log;
  ASSERT_TRUE(engine::RemoteSettings::instance().apply(
      R"({"ConstantRocketSpeed": "fast", "RocketAcceleration": "nan", "AsteroidSpawnTime": 0})"));
  EXPECT_FLOAT_EQ(minigame.rocketAcceleration, 3);
  EXPECT_FLOAT_EQ(minigame.asteroidSpawnTime, 0.5f);
  EXPECT_EQ(log.lines().size(), 3u);
}

// The developers' rocket button: shown only with the DeveloperControls setting, its click only logs.
class RocketButtonTest : public MissionsTest {
 protected:
  RocketButtonTest() : MissionsTest(R"({"DeveloperControls": true})") {}
};

TEST_F(RocketButtonTest, ADevelopersRunShowsTheRocketButtonWhoseClickLogsTheMissionTimerAndChangesNothing) {
  MissionPopup* popup = OpenAndStartTheTutorialFlight();
  ASSERT_NE(popup, nullptr);
  engine::GameObject* button = game.InPopup<MissionPopup>("Space/RocketAcceleration");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->active_in_hierarchy());
  ASSERT_NE(Timer(), nullptr);
  const double end = Timer()->TimeEnd;
  const float speed = popup->asteroidMinigame->spaceSpeed;
  const int clicks = PlayerData::DataStatistic->GetData().ClicksPerMissions;
  std::vector<std::string> lines;
  // The listener writes to a local vector by reference, so it has to be removed before the test
  // returns. Only expectations stand between adding and removing it, never an assertion, so a
  // failed click cannot skip the clean-up.
  const auto token = engine::Log::add_listener([&](engine::LogLevel, const std::string& m, const std::string&) {
    if (m.rfind("ASTEROIDS: ", 0) == 0) lines.push_back(m);
  });
  gametest::KeepShot(game.Screenshot(), "mission-rocket-debug-button.png");
  // The main scene's log keeps only errors; the developer lowers it to read the button's lines.
  const engine::LogLevel quiet = engine::Log::minimum_level();
  engine::Log::set_minimum_level(engine::LogLevel::Info);
  EXPECT_TRUE(game.Click(button));
  game.Frames(2);
  engine::Log::set_minimum_level(quiet);
  engine::Log::remove_listener(token);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ASTEROIDS: rocket acceleration button");
  EXPECT_NE(lines[1].find("mission timer"), std::string::npos) << lines[1];
  // The log prints the end time as whole seconds, so the fraction is cut off before the search.
  EXPECT_NE(lines[1].find(std::to_string(static_cast<long long>(end))), std::string::npos) << lines[1];
  EXPECT_EQ(Timer()->TimeEnd, end);
  EXPECT_EQ(popup->asteroidMinigame->spaceSpeed, speed) << "the tap went to the button, not the play area";
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ClicksPerMissions, clicks);
}

TEST_F(MinigameTest, APlayersRunHasNoRocketButton) {
  EXPECT_EQ(game.InPopup<MissionPopup>("Space/RocketAcceleration"), nullptr);
  engine::GameObject* space = game.InPopup<MissionPopup>("Space");
  ASSERT_NE(space, nullptr);
  // The search through the transform still finds the object that InPopup did not return, which
  // tells a hidden button from one that was never built.
  engine::Transform* hidden = space->transform().find("RocketAcceleration");
  ASSERT_NE(hidden, nullptr) << "made, but never shown";
  EXPECT_FALSE(hidden->game_object()->active_self());
}

}  // namespace
