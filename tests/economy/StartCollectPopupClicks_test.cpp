// The money box as a player meets it: away from the game, back to the collect popup, its buttons clicked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardScreenEvents.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/time/LoopbackHttpServer.h"
#include "core/time/SynchronizedTime.h"
#include "economy/StartCollectPopup.h"
#include "engine/core/Time.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "goals/DiscordPopup.h"
#include "kit/GameHelper.h"
#include "kit/popups/StartCollectFailedPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// In seconds, and the server's first answer. The return is kStart + kAway, so the length of the
// absence does not hang on the machine's own clock.
constexpr double kStart = 1'700'000'000;
constexpr double kAway = 36000;  // 10 h, more than the 3 h the box holds

// Play does the work of a SetUp, because each test chooses its ads outcome and whether a popup is
// due. An ASSERT that fails in Play returns from Play alone, so the tests wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class StartCollectPopupClicks : public ::testing::Test {
 protected:
  // Ten hours away with a money box; the collect popup opens unless told not to wait for it.
  void Play(const char* adsOutcome, bool waitForPopup = true) {
    // The answer and the server's address are in place before the game starts, so that its first
    // time request already goes to the loopback server.
    server.Answer({std::to_string(static_cast<long long>(kStart))});
    engine::Config::instance().load_text(R"({"ApiHost": ")" + server.Url() + R"(/", "adsOutcome": ")" + adsOutcome +
                                         R"("})");
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(game.WaitFor([] { return SynchronizedTime::IsTimeSynced; }));
    game.Seconds(0.5);
    // A money box of level 2 (3 h) on the first planet, and a creature that earns.
    PlanetItemWrapper* planet = PlayerData::DataPlanets->GetCurrentPlanet();
    ImprovementDataItemWrapper* box =
        planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoCollectCoins);
    box->SetAsBought();
    box->HardSetLevel(2);
    planet->GetData().PlanetResourceData.Cretures.push_back(
        std::make_shared<CreatureItem>(5, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
    // The creature went straight into the planet's data, so the income is worked out again by
    // hand. With a base of 0 the amounts expected from the box would be 0 too and prove nothing.
    PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
    base = PlayerData::DataResources->CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(0);
    ASSERT_GT(base, 0);

    // The player leaves; the time server's clock is ten hours on when the game comes back.
    game.PlayScript(std::to_string(engine::Time::time() + 0.1) + " minimise on\n" +
                    std::to_string(engine::Time::time() + 0.5) + " minimise off\n");
    // Stops between the minimise at 0.1 s and the return at 0.5 s. The last save time and the
    // server's new answer are thus set while the game is away, and the return finds both.
    game.Seconds(0.3);
    PlayerData::SetSyncTimeOfLastSave(kStart);
    server.Answer({std::to_string(static_cast<long long>(kStart + kAway))});
    // Coins in the box show that the absence has been counted. This is waited for even when the
    // popup is held back, so those tests start with a filled box.
    ASSERT_TRUE(game.WaitFor([] { return PlayerData::DataResources->MoneyBox()->GetCoinsInMoneyBox() > 0; }));
    if (!waitForPopup) return;
    ASSERT_TRUE(game.RunUntil([this] { return game.Popup<StartCollectPopup>() != nullptr; }, 600));
    game.Seconds(1);  // the popup opens
  }
  // Changes the outcome in a running game: tests that began with "none" use it to make a video
  // available.
  static void Ads(const char* outcome) {
    engine::Config::instance().load_text(std::string(R"({"adsOutcome": ")") + outcome + R"("})");
  }
  // The configuration is one instance for the whole process. Clearing it here, which happens after
  // a failed ASSERT too, keeps the server address and ads outcome from reaching the next test.
  ~StartCollectPopupClicks() override { engine::Config::instance().clear(); }

  static MoneyBoxDataWrapper& Box() { return *PlayerData::DataResources->MoneyBox(); }
  // The coins paid through the money operations from now on (the per-second income does not use them).
  void ListenToPayments() {
    PlayerData::DataResources->AddMoneyEvent.add([this](double count, TypeMoney type) {
      if (type == TypeMoney::Coin) paid.push_back(count);
    });
  }

  // Members are destroyed in reverse order, so the server outlives the game that asks it for the
  // time.
  timetest::LoopbackHttpServer server;
  GameDriver game;
  double base = 0;
  std::vector<double> paid;
};

TEST_F(StartCollectPopupClicks, AfterTenHoursAwayTheFullBoxIsShownAndCollectPaysItOnce) {
  ASSERT_NO_FATAL_FAILURE(Play("watch"));
  StartCollectPopup* popup = game.Popup<StartCollectPopup>();
  ASSERT_NE(popup, nullptr);
  // Ten hours are 36000 s, but the box stops at 3 h: 3 * 3600 = 10800 s of income.
  const double gathered = base * 10800;
  EXPECT_DOUBLE_EQ(Box().GetCoinsInMoneyBox(), gathered);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 10800);
  EXPECT_TRUE(popup->IsFullMoneyBox());
  EXPECT_EQ(popup->coinText->text, GameHelper::FormatPrice(gathered, true));
  // The time worked comes first, in colour, and the capacity after the slash; a full box shows the
  // same 3 h in both.
  EXPECT_EQ(popup->timerText->text, "<color=#8BFF96FF>03:00:00</color> / 03:00:00");
  EXPECT_TRUE(popup->videoButton->game_object()->active_self()) << "a video is ready: the x2 is offered";
  ASSERT_TRUE(popup->videoButtonImage->sprite && popup->videoButtonGreen);
  EXPECT_EQ(popup->videoButtonImage->sprite->texture.path(), popup->videoButtonGreen->texture.path()) << "green";
  EXPECT_EQ(popup->adsButton->transform()->local_scale().x, StartCollectPopup::X2FrameScale);
  gametest::KeepShot(game.Screenshot(), "collect-popup.png");

  ListenToPayments();
  const int collected = PlayerData::DataAchievement->GetNumberOfCollectingFromPiggyBank();
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectPopup>("Collect")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<StartCollectPopup>(), nullptr);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_DOUBLE_EQ(paid[0], gathered);
  EXPECT_EQ(Box().GetCoinsInMoneyBox(), 0);
  EXPECT_EQ(Box().GetTimeOfWorkingMoneyBox(), 0);
  EXPECT_EQ(PlayerData::DataAchievement->GetNumberOfCollectingFromPiggyBank(), collected + 1);
  EXPECT_NE(game.Find("MoneyBoxInfo"), nullptr) << "the top bar tells what the box paid";
}

TEST_F(StartCollectPopupClicks, TheX2VideoDoublesTheBoxOnceAndTakeDoublesThePayment) {
  ASSERT_NO_FATAL_FAILURE(Play("watch"));
  StartCollectPopup* popup = game.Popup<StartCollectPopup>();
  ASSERT_NE(popup, nullptr);
  const double gathered = Box().GetCoinsInMoneyBox();
  const float size = popup->coinText->font_size;
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectPopup>("X2")));
  game.Seconds(0.2);
  EXPECT_DOUBLE_EQ(Box().GetCoinsInMoneyBox(), 2 * gathered);
  EXPECT_TRUE(Box().IsX2Used());
  EXPECT_EQ(popup->coinText->text, GameHelper::FormatPrice(2 * gathered, true));
  // The enlarged size loses its fraction: a size of 33 would give 49.5 and end as 49.
  EXPECT_EQ(popup->coinText->font_size, static_cast<float>(static_cast<int>(size * 1.5f)));
  EXPECT_EQ(popup->coinText->color, popup->coinsColorX2);
  EXPECT_EQ(game.InPopup<StartCollectPopup>("X2"), nullptr) << "the x2 is gone";
  EXPECT_EQ(game.InPopup<StartCollectPopup>("Collect"), nullptr);
  // Once doubled, the box offers a single way out: Take replaces both the X2 and the Collect
  // buttons.
  ASSERT_NE(game.InPopup<StartCollectPopup>("Take"), nullptr);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  gametest::KeepShot(game.Screenshot(), "collect-popup-x2.png");

  ListenToPayments();
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectPopup>("Take")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<StartCollectPopup>(), nullptr);
  ASSERT_EQ(paid.size(), 1u);
  // The box already holds the doubled amount, so Take has to pay it as it stands; doubling again
  // would make it 4 * gathered.
  EXPECT_DOUBLE_EQ(paid[0], 2 * gathered) << "doubled once";
  EXPECT_FALSE(Box().IsX2Used());
  // Longer than the 15 s after which an invitation comes, so a missing popup means no invitation
  // and not a late one.
  game.Seconds(16);
  EXPECT_EQ(game.Popup<DiscordPopup>(), nullptr) << "a new player is not invited to the community yet";
  EXPECT_FALSE(PlayerData::DataProgress->IsPlayerInvitedToDiscord());
}

TEST_F(StartCollectPopupClicks, FromTheFourthDayAnX2VideoInvitesToTheCommunityOnce15sLater) {
  ASSERT_NO_FATAL_FAILURE(Play("watch"));
  // 259200 s are three days of 86400 s, so by the server's clock the first save lies exactly three
  // days back and the fourth day begins.
  PlayerData::SetTimeOfFirstSave(kStart + kAway - 259200);
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectPopup>("X2")));
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectPopup>("Take")));
  // 13 s fall short of the 15 s delay, and the 3 s added below make 16 and pass it; the two checks
  // hold the delay between them.
  game.Seconds(13);
  EXPECT_EQ(game.Popup<DiscordPopup>(), nullptr);
  game.Seconds(3);
  ASSERT_NE(game.Popup<DiscordPopup>(), nullptr);
  EXPECT_TRUE(PlayerData::DataProgress->IsPlayerInvitedToDiscord());
}

TEST_F(StartCollectPopupClicks, TheCollectPopupWaitsForALoadedVideo) {
  // With "none" no video loads, so Play must not wait for the popup: it would run out of frames
  // and fail.
  ASSERT_NO_FATAL_FAILURE(Play("none", false));
  game.Seconds(2);
  EXPECT_EQ(game.Popup<StartCollectPopup>(), nullptr) << "no video loaded";
  EXPECT_GT(Box().GetCoinsInMoneyBox(), 0) << "the box keeps its coins meanwhile";
  Ads("watch");
  // The network tries again 30 s after a failed load.
  EXPECT_TRUE(game.RunUntil([this] { return game.Popup<StartCollectPopup>() != nullptr; }, 35 * 60));
}

TEST_F(StartCollectPopupClicks, TheCollectPopupIsNotShownOnAnotherPlanet) {
  ASSERT_NO_FATAL_FAILURE(Play("none", false));
  // The planet changes while no video is loaded, so the popup has no chance to open on the first
  // planet before the switch.
  PlayerData::DataPlanets->CreatePlanet(1);
  PlayerData::DataPlanets->SetCurrentPlanet(1);
  Ads("watch");
  game.Seconds(2);
  EXPECT_EQ(game.Popup<StartCollectPopup>(), nullptr);
}

TEST(StartCollectFailed, WithoutTheTimeServerTheBoardWaitsBehindThePopupUntilItIsClosed) {
  // A plain TEST has no fixture to tidy up after it. This local clears the configuration on every
  // way out, failed ASSERTs included, and being declared before the game it does so after the game
  // is gone.
  struct ConfigCleared {
    ~ConfigCleared() { engine::Config::instance().clear(); }
  } cleared;
  GameDriver game;
  engine::Config::instance().load_text(R"({"ApiHost": "http://127.0.0.1:1/"})");  // nothing listens there
  ASSERT_TRUE(game.StartGame());
  PlayerData::DataPlanets->GetCurrentPlanet()
      ->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoCollectCoins)
      ->SetAsBought();
  // Back from the space map: the offline earnings are counted again.
  BoardScreenEvents::CloseSpaceScreenEvent.invoke();
  game.Seconds(1);
  ASSERT_NE(game.Popup<StartCollectFailedPopup>(), nullptr);
  EXPECT_TRUE(GameController::Instance()->IsGamePaused());
  const double coins = PlayerData::DataResources->GetCoins(TypeCoins::Default);
  game.Seconds(2);
  EXPECT_EQ(PlayerData::DataResources->GetCoins(TypeCoins::Default), coins) << "no income while paused";
  // The click on Ok is what ends the wait: the popup goes and the pause is lifted with it.
  ASSERT_TRUE(game.Click(game.InPopup<StartCollectFailedPopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<StartCollectFailedPopup>(), nullptr);
  EXPECT_FALSE(GameController::Instance()->IsGamePaused());
}

}  // namespace
