// The game's clock as a desktop window moves it: whatever the window does, each second is paid once, as the
// board's income while the game runs or as offline pay while it is away, and the x2 coins run in real time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "core/PlayerData.h"
#include "core/data/TimerObject.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Preferences.h"
#include "platform/EmbeddedServer.h"
#include "platform/TimestampRoute.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

constexpr double kDesktopStart = 1'700'000'000;
constexpr double kDoubleCoins = 1200;  // the x2 bought before the session: 20 min

// The time server answers the driver's game time from kDesktopStart, plus the seconds a test says the game was
// closed; never the machine's clock.
double& ClosedSeconds() {
  static double seconds = 0;
  return seconds;
}

void AnswerGameTime() {
  platform::EmbeddedServer::instance().add_route(
      platform::TimestampRoute::path, [](const platform::EmbeddedServer::Request&, engine::SchemeResponse& response) {
        const double now = kDesktopStart + ClosedSeconds() + std::floor(engine::Time::unscaled_time());
        response.body = std::to_string(static_cast<long long>(now));
      });
}

// One session of the game with a money box (3 h), a creature that earns and the x2 running.
class DesktopSession {
 public:
  // `before` runs before the game starts; without `setUp` the session plays the player it finds.
  explicit DesktopSession(bool setUp = true, const std::function<void(GameDriver&)>& before = {}) {
    AnswerGameTime();
    if (before) before(game);
    BoardEvents::AbsenceCountedEvent.add([this](double seconds) {
      absences.push_back(seconds);
      countedAt.push_back(engine::Time::unscaled_time());
    });
    ok = game.StartGame() && game.RunUntil([] { return SynchronizedTime::IsTimeSynced; }, 120);
    if (!ok || !setUp) return;
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetCurrentPlanet();
    ImprovementDataItemWrapper* box =
        planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoCollectCoins);
    box->SetAsBought();
    box->HardSetLevel(2);
    planet->GetData().PlanetResourceData.Cretures.push_back(
        std::make_shared<CreatureItem>(5, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
    TimeController::Instance().CreateTimer<TimerObject>(TypeTimer::DoubleCoinsTimer, kDoubleCoins, {0});
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    income = PlayerData::DataResources->CoinsPerSecond()[0];
    base = PlayerData::DataResources->CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(0);
    // A second at the new income before the count begins.
    game.Seconds(1);
    coins = Coins();
    start = engine::Time::unscaled_time();
  }

  static double Coins() { return PlayerData::DataResources->Coins(); }
  static double DoubleCoinsLeft() {
    auto timer = TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer);
    return timer ? TimeController::Instance().GetTimeLeft(*timer) : -1;
  }
  static MoneyBoxDataWrapper& Box() { return *PlayerData::DataResources->MoneyBox(); }
  double Absence() const {
    double sum = 0;
    for (double a : absences) sum += a;
    return sum;
  }
  double Elapsed() const { return engine::Time::unscaled_time() - start; }

  GameDriver game;
  bool ok = false;
  double income = 0, base = 0, coins = 0, start = 0;
  std::vector<double> absences;
  std::vector<double> countedAt;  // game time of each count
};

std::string At(double seconds, const std::string& line) {
  return std::to_string(engine::Time::time() + seconds) + " " + line + "\n";
}

class DesktopClockTest : public ::testing::Test {
 protected:
  DesktopClockTest() {
    engine::Log::set_echo(false);
    ClosedSeconds() = 0;
  }
  ~DesktopClockTest() override {
    platform::EmbeddedServer::instance().remove_route(platform::TimestampRoute::path);
    ClosedSeconds() = 0;
    engine::Log::set_echo(true);
  }
};

TEST_F(DesktopClockTest, EachSecondIsPaidOnceAndTheDoubleCoinsRunInRealTime) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, std::string>> script;  // seconds from the start, line
    double away;                                         // seconds the game was away (paused)
  };
  const Case cases[] = {
      {"focus off for 60 s, then on", {{5, "focus off"}, {65, "focus on"}}, 0},
      {"minimised for 60 s, then restored", {{5, "minimise on"}, {65, "minimise off"}}, 60},
      // With nothing to give the focus back, the clicks are the player's return.
      {"focus off, clicks meanwhile",
       {{5, "focus off"}, {20, "tap 20 480"}, {35, "tap 20 480"}, {50, "tap 20 480"}, {65, "tap 20 480"}},
       0},
      {"focus off, then minimised for 60 s and restored",
       {{5, "focus off"}, {20, "minimise on"}, {80, "minimise off"}},
       60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopSession s;
    ASSERT_TRUE(s.ok);
    ASSERT_GT(s.income, 0);
    ASSERT_EQ(s.game.HitAt(GameDriver::ToScreen({20, 480})), nullptr) << "the clicks land on empty ground";
    std::string script;
    for (const auto& [seconds, line] : c.script) script += At(seconds, line);
    s.game.PlayScript(script);
    const double savesBefore = PlayerData::GetCountSaves();
    s.game.Seconds(c.script.back().first + 10);
    const double elapsed = s.Elapsed();
    const double played = elapsed - c.away;

    EXPECT_TRUE(s.game.App().focused());
    EXPECT_FALSE(s.game.App().paused());
    EXPECT_NEAR(s.DoubleCoinsLeft(), kDoubleCoins - 1 - elapsed, 1.5) << "the x2 runs in real time";
    EXPECT_NEAR(s.Absence(), c.away, 1) << "the time away, counted once";
    EXPECT_NEAR(s.Coins() - s.coins, s.income * played, s.income * 1.5) << "the board earned while it ran";
    if (c.away > 0) {
      EXPECT_NEAR(DesktopSession::Box().GetTimeOfWorkingMoneyBox(), c.away, 1);
      EXPECT_NEAR(DesktopSession::Box().GetCoinsInMoneyBox(), s.base * 2 * c.away, s.base * 2)
          << "the time away is paid with the x2 that covered it";
    }
    // The saves went on every 3 s, each with its own moment.
    EXPECT_GE(PlayerData::GetCountSaves(), savesBefore + played / 3 - 2);
    EXPECT_NEAR(PlayerData::GetSyncTimeOfLastSave(), TimeController::Instance().GetCurrentTime(), 3.5);
  }
}

// Closed after the focus went elsewhere, the game is away from the close on: the next start counts from there.
TEST_F(DesktopClockTest, AfterAFocusLossAndACloseTheNextStartCountsFromTheClose) {
  engine::MemoryPreferenceStore::Map stored;
  std::string deviceId;
  double closedAt = 0, doubleCoinsLeft = 0;
  {
    DesktopSession s;
    ASSERT_TRUE(s.ok);
    s.game.PlayScript(At(5, "focus off"));
    s.game.Seconds(65);
    // The window closed: the game leaves as a player does.
    s.game.App().set_focus(false);
    s.game.App().set_paused(true);
    closedAt = TimeController::Instance().GetCurrentTime();
    doubleCoinsLeft = DesktopSession::DoubleCoinsLeft();
    EXPECT_NEAR(doubleCoinsLeft, kDoubleCoins - 1 - s.Elapsed(), 1.5);
    EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), closedAt) << "the close saved its own moment";
    EXPECT_NEAR(closedAt, kDesktopStart + engine::Time::unscaled_time(), 1.5);
    stored = dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store()).values();
    std::ifstream in(s.game.DataFolder() / "device-id", std::ios::binary);
    deviceId.assign(std::istreambuf_iterator<char>(in), {});
    ClosedSeconds() = closedAt - kDesktopStart + 60;  // started again 60 s later, at game time 0
  }
  ASSERT_FALSE(deviceId.empty());
  // The same player's store and device on the next start.
  DesktopSession next(false, [&](GameDriver& game) {
    std::filesystem::create_directories(game.DataFolder());
    std::ofstream(game.DataFolder() / "device-id", std::ios::binary) << deviceId;
    dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store()).replace_all(stored);
  });
  ASSERT_TRUE(next.ok);
  ASSERT_GT(PlayerData::GetCountSaves(), 20u) << "the player of the first start";
  next.game.Seconds(2);
  ASSERT_FALSE(next.countedAt.empty());
  // The server's clock ran on from the close while this start loaded, up to the moment the absence was counted.
  const double away = 60 + next.countedAt.front();
  EXPECT_NEAR(next.Absence(), away, 1) << "counted from the close, not from the focus loss";
  EXPECT_NEAR(DesktopSession::DoubleCoinsLeft(), doubleCoinsLeft - 60 - engine::Time::unscaled_time(), 1.5)
      << "the x2 ran while the game was closed";
}

}  // namespace
