// The capsule-progress boost as a player reaches it: the button beside the capsule indicator, its popup's buttons.
#include <gtest/gtest.h>

#include "board/CapsuleSpawnController.h"
#include "board/GameController.h"
#include "board/IndicatorProgress.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/CapsuleProgressBoostPopup.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/NoDiamondsPopup.h"
#include "engine/ui/Image.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

double Now() { return TimeController::Instance().GetCurrentTime(); }
NewCurrencySinksModel& Model() { return *NewCurrencySinksHelper::Model(); }

// A running game far enough on for the boost: eight creatures opened on the first planet.
class CapsuleBoostClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(NewCurrencySinksHelper::IsExperimentActive()) << "a new player joins the diamond sinks";
    // Counting begins at the creatures already open, so none is added twice. Ids 0 to 5 go to
    // region 0, and 6 and 7 to region 1.
    PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
    // Quietly: no new-creature popups, no interstitial they would arm.
    for (int id = progress.GetNumberOpenedCreatures(); id < 8; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  }
  // Null stands for "no offer on screen". It is looked up anew on each call, since the button
  // comes and goes during a test.
  engine::GameObject* BoostButton() { return game.Find("CapsuleIndicator/BoostButton"); }
  // Waits for the button, taps it and lets the popup fade in.
  CapsuleProgressBoostPopup* OpenByTheButton() {
    // Null is returned both when the offer does not come within the limit and when the tap opens
    // no popup, so callers assert on the result before using it.
    if (!game.RunUntil([this] { return BoostButton() != nullptr; }, 120)) return nullptr;
    game.Click(BoostButton());
    game.Seconds(0.6);
    return game.Popup<CapsuleProgressBoostPopup>();
  }
  // Asks for the current planet's interval with or without the boost, so the test can compare the
  // two and needs no fixed number.
  static float Interval(bool withBoost) {
    return CapsuleSpawnController::CapsuleInterval(*PlayerData::DataPlanets->GetCurrentPlanet(), withBoost);
  }

  // Each test gets its own fixture object and so its own game, which keeps boost timestamps and
  // diamonds from carrying over.
  GameDriver game;
};

TEST_F(CapsuleBoostClicks, TheFirstBoostIsFreeAndHalvesTheCapsuleInterval) {
  CapsuleProgressBoostPopup* popup = OpenByTheButton();
  ASSERT_NE(popup, nullptr) << "the indicator's button opens the boost";
  EXPECT_EQ(Model().CountOpenedCapsuleBoostPopup, 1);
  EXPECT_TRUE(popup->freeButton->active_self());
  EXPECT_FALSE(popup->buyButton->active_self());
  // Noted before the tap, to show afterwards that the free boost costs nothing.
  const uint64_t diamonds = PlayerData::DataResources->Diamonds();

  ASSERT_TRUE(game.Click(game.InPopup<CapsuleProgressBoostPopup>("Free")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<CapsuleProgressBoostPopup>(), nullptr) << "a started boost closes the popup";
  EXPECT_TRUE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), diamonds);
  EXPECT_FLOAT_EQ(Interval(true), Interval(false) * 0.5f);
  EXPECT_EQ(BoostButton(), nullptr) << "no offer right after a use";
  IndicatorProgress* indicator = GameController::Instance()->capsuleIndicator.get();
  EXPECT_TRUE(indicator->glowBoostImage->game_object()->active_self());

  // Thirty seconds on the boost is over and its glow goes.
  game.Seconds(31);
  // One second ran after the tap and 31 more just now, so 32 seconds have passed on a boost of
  // thirty.
  EXPECT_FALSE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
  EXPECT_FALSE(indicator->glowBoostImage->game_object()->active_self());
}

TEST_F(CapsuleBoostClicks, DecliningHoldsTheOfferBack) {
  ASSERT_NE(OpenByTheButton(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<CapsuleProgressBoostPopup>("No")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<CapsuleProgressBoostPopup>(), nullptr);
  // The decline is stamped at the tap and a second of play follows, so the stamp lags the clock a
  // little; hence the tolerance of 2.
  EXPECT_NEAR(Model().LastSkipCapsuleProgressBoostTimestamp, Now(), 2);
  EXPECT_FALSE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
  EXPECT_EQ(BoostButton(), nullptr) << "the offer waits after a decline";

  // The back key declines too.
  Model().LastSkipCapsuleProgressBoostTimestamp = Now() - 100;
  // Moving the stamp 100 seconds back brings the offer up again without playing through the wait.
  ASSERT_NE(OpenByTheButton(), nullptr);
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(1);
  EXPECT_EQ(game.Popup<CapsuleProgressBoostPopup>(), nullptr);
  EXPECT_NEAR(Model().LastSkipCapsuleProgressBoostTimestamp, Now(), 2);
}

TEST_F(CapsuleBoostClicks, APaidBoostWithoutTheDiamondsOpensTheNoDiamondsPopupAndChargesNothing) {
  // A use 500 seconds ago means the free first boost is spent, yet lies far enough back for the
  // button to be offered again.
  Model().LastUseCapsuleProgressBoostTimestamp = Now() - 500;
  PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
  // Takes the whole balance, so the price cannot be met whatever the game started with.
  money.RemoveMoney(static_cast<double>(money.Diamonds()), TypeMoney::Diamond, false, true);
  CapsuleProgressBoostPopup* popup = OpenByTheButton();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->freeButton->active_self());
  ASSERT_TRUE(game.Click(game.InPopup<CapsuleProgressBoostPopup>("Buy")));
  game.Seconds(0.6);
  ASSERT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_NE(game.Popup<CapsuleProgressBoostPopup>(), nullptr) << "the offer stays under it";
  EXPECT_FALSE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
  ASSERT_TRUE(game.Click(game.InPopup<NoDiamondsPopup>("Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<NoDiamondsPopup>(), nullptr);

  // Two diamonds are exactly the price, as the balance of 0 below shows. The offer popup is still
  // open from the refused try, so Buy can be tapped again without going through the indicator.
  money.AddMoney(2, TypeMoney::Diamond, false);
  ASSERT_TRUE(game.Click(game.InPopup<CapsuleProgressBoostPopup>("Buy")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<CapsuleProgressBoostPopup>(), nullptr);
  EXPECT_EQ(money.Diamonds(), 0u);
  EXPECT_TRUE(NewCurrencySinksHelper::IsCapsuleProgressBoostActive());
}

}  // namespace
