// The diamond sinks of the space screen as a player reaches them: the roulette's wheel and the trading ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/sinks/RoulettePopup.h"
#include "economy/sinks/SinkRewards.h"
#include "economy/sinks/SpaceSinksPanel.h"
#include "economy/sinks/SpaceStoreShip.h"
#include "economy/sinks/SpaceStoreShipPopup.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Random.h"
#include "kit/popups/PopupSystem.h"
#include "planets/NebulaInfoPopup.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;

// The game's own clock, in seconds. Tests write it into the model's timestamps and compare against
// it, so both sides must use this clock and not the system's.
double Now() { return TimeController::Instance().GetCurrentTime(); }
// Hands out the live model by reference, so a test can write a field to set up a state. It
// dereferences what the helper holds, so call it only once SetUp has started the game.
NewCurrencySinksModel& Model() { return *NewCurrencySinksHelper::Model(); }
PlayerResourcesDataWrapper& Money() { return *PlayerData::DataResources; }

using gametest::SetDiamonds;

// Each test gets its own driver and a newly started game, so counters begin at 0 and neither free
// offer has been used. Tests that need the paid state set the model's flags themselves before the
// popup opens.
class SpaceSinks : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can count on a started
    // game with the sinks active.
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(NewCurrencySinksHelper::IsExperimentActive()) << "a new player joins the diamond sinks";
  }
  // The map takes taps once it has zoomed out of the planet.
  void OpenSpace() {
    GuiController::Instance()->OpenSpaceScreen(true);
    game.Seconds(1.5);
  }
  // The roulette ship comes once a first mission has started, at the next change of the open popups.
  RoulettePopup* OpenRouletteByItsButton() {
    // The flag has to be set before the popups change, because the ship is only considered at that
    // change. Opening and closing an unrelated popup makes the change happen, and the space screen
    // is opened once no popup is left.
    PlayerData::DataProgress->SetHasStartedFistMission();
    PopupSystem::Instance()->OpenPopup<NebulaInfoPopup>();
    game.Frames(3);
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
    OpenSpace();
    // A button that can't be clicked ends in a null result, which the calling test reports with
    // its own assertion.
    if (!game.Click(game.Find("SpaceMap/Map/Zoom/Scroll/Content/RouletteBerth/RouletteButton"))) return nullptr;
    game.Seconds(0.6);
    return game.Popup<RoulettePopup>();
  }
  // From a spin's click to the next idle state: the turn, the reward's show and its shrinking.
  void WholeSpin() { game.Seconds(12 + RoulettePopup::ShowRewardSeconds + 1.6); }
  // Taps whichever of the two buttons the popup shows now. The click's result is dropped, so a
  // test has to check IsRolling or the balance to learn whether the wheel took it.
  void Spin() { game.Click(game.InPopup<RoulettePopup>(game.InPopup<RoulettePopup>("Free") ? "Free" : "Spin")); }

  GameDriver game;
};

TEST_F(SpaceSinks, TheFirstSpinIsFreeStakedAtOneAndPaysThreeDiamondsIntoTheBalanceAndTheSafe) {
  RoulettePopup* popup = OpenRouletteByItsButton();
  ASSERT_NE(popup, nullptr) << "the space screen's roulette button opens the wheel";
  EXPECT_EQ(Model().CountOpenedRoulettePopup, 1);
  EXPECT_TRUE(popup->freeSpinButton->active_self());
  EXPECT_FALSE(popup->spinButton->active_self());
  EXPECT_FALSE(popup->betGroup->active_self());
  EXPECT_EQ(popup->GetBet(), 1);
  gametest::KeepShot(game.Screenshot(), "roulette-free.png");
  // Each "xN" is drawn upright on its turned sector, clear of the sector's diamond at every turn: its middle is
  // farther from the diamond's than half the diamond and half the label.
  const float scale = GameDriver::ScreenSize().y / 1920;
  for (int r = 0; r < RoulettePopup::Sectors; ++r) {
    const std::string sector = "Wheel/Sector" + std::to_string(r);
    engine::GameObject* pays = game.InPopup<RoulettePopup>(sector + "/Pays");
    // A sector without a label has nothing to keep clear of its icon.
    if (!pays) continue;
    engine::GameObject* icon = game.InPopup<RoulettePopup>(sector + "/Icon");
    ASSERT_NE(icon, nullptr);
    // The distance between the two centres is the same at whatever angle the sector stands, so one
    // formula serves the whole wheel. The font size stands for the label's height.
    const engine::Vector2 apart = GameDriver::CentreOf(*pays) - GameDriver::CentreOf(*icon);
    const float iconHalf = icon->get_component<engine::RectTransform>()->rect().width * scale / 2;
    const float labelHalf = pays->get_component<engine::Text>()->font_size * scale / 2;
    EXPECT_GE(std::hypot(apart.x, apart.y), iconHalf + labelHalf) << "sector " << r;
  }
  // An empty safe, so that it shows the three diamonds at its rate.
  Money().GetDiamondFromSave();
  // Read after the safe is emptied, so that whatever emptying does to the balance is already part
  // of the starting value.
  const uint64_t diamonds = Money().Diamonds();

  ASSERT_TRUE(game.Click(game.InPopup<RoulettePopup>("Free")));
  EXPECT_TRUE(popup->IsRolling());
  EXPECT_EQ(Money().Diamonds(), diamonds) << "the free spin costs nothing";
  // The first spin isn't left to chance: its slot is fixed, and it lies on sector 1, which pays 3.
  // At a stake of 1 that gives the 3 diamonds expected below.
  EXPECT_EQ(popup->LastSlot(), RoulettePopup::FirstSpinSlot);
  // True means that the first spin has been used, not that it is still due. The other roulette
  // tests set this flag to start without the free spin.
  EXPECT_TRUE(NewCurrencySinksHelper::IsFirstSpin());
  // Both counters rise at the click, while the wheel is still turning, and don't wait for the
  // reward.
  EXPECT_EQ(Model().CountOfUseRoulette, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().WheelOfFortuneActivatedDaily, 1);
  // Neither the back key nor a click where the close button was closes a turning wheel.
  game.PressKey(engine::KeyCode::Escape);
  // Stops halfway through the turn. With the 6.2 s further down it makes 12.2 s, just past the 12
  // s that WholeSpin allows for the turn.
  game.Seconds(6);
  gametest::KeepShot(game.Screenshot(), "roulette-turning.png");
  EXPECT_EQ(game.Popup<RoulettePopup>(), popup);

  game.Seconds(6.2);
  EXPECT_FALSE(popup->IsRolling());
  EXPECT_EQ(Money().Diamonds(), diamonds + 3);
  EXPECT_EQ(Money().DiamondsInSafe(), static_cast<uint64_t>(3 * PlayerResourcesDataWrapper::DiamondSafeMultiplier));
  EXPECT_EQ(popup->rewardText->text, "+3");
  // The wheel stopped with sector 1 under the pointer: it is the highest of the sectors on screen.
  engine::Rect best = GameDriver::ScreenRect(*game.InPopup<RoulettePopup>("Wheel/Sector1"));
  for (int r = 0; r < RoulettePopup::Sectors; ++r) {
    if (r == 1) continue;
    EXPECT_LT(GameDriver::ScreenRect(*game.InPopup<RoulettePopup>("Wheel/Sector" + std::to_string(r))).y, best.y)
        << "sector " << r;
  }
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "roulette-reward.png");

  game.Seconds(RoulettePopup::ShowRewardSeconds + 1.6);
  EXPECT_TRUE(popup->spinButton->active_self()) << "the next spin is paid";
  EXPECT_FALSE(popup->freeSpinButton->active_self());
  // The free stake of 1 is under the paid minimum, so the popup lifts it to MinBet when it goes
  // back to idle, and at the minimum the lower arrow is hidden.
  EXPECT_EQ(popup->GetBet(), RoulettePopup::MinBet);
  EXPECT_FALSE(popup->lowerArrow->active_self());
  gametest::KeepShot(game.Screenshot(), "roulette-paid.png");
  ASSERT_TRUE(game.Click(game.InPopup<RoulettePopup>("Close")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<RoulettePopup>(), nullptr);
}

TEST_F(SpaceSinks, TheArrowsKeepThePaidStakeBetweenTwoAndTenAndTooFewDiamondsTurnNothing) {
  // Both fields are needed for the paid state: an unused first spin is free, and so is a spin more
  // than a day after the last one. They are set before the popup opens because it picks its button
  // then.
  Model().FirstSpin = true;
  Model().LastSpinTimestamp = Now();
  RoulettePopup* popup = OpenRouletteByItsButton();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->spinButton->active_self());
  // The stake starts at 2 and rises by 1, so eight clicks reach 10. The last two find no active
  // arrow and must change nothing, which is why their results aren't checked.
  for (int i = 0; i < 10; ++i) game.Click(game.InPopup<RoulettePopup>("Bet/Raise"));
  EXPECT_EQ(popup->GetBet(), RoulettePopup::MaxBet);
  EXPECT_FALSE(popup->raiseArrow->active_self()) << "no raise above 10";
  EXPECT_EQ(popup->betText->text, "10");
  for (int i = 0; i < 10; ++i) game.Click(game.InPopup<RoulettePopup>("Bet/Lower"));
  EXPECT_EQ(popup->GetBet(), RoulettePopup::MinBet);
  EXPECT_FALSE(popup->lowerArrow->active_self()) << "no lower below 2";
  EXPECT_TRUE(popup->raiseArrow->active_self());
  game.Click(game.InPopup<RoulettePopup>("Bet/Raise"));
  EXPECT_EQ(popup->GetBet(), 3);

  // One diamond short of the stake of 3, though enough for the minimum of 2: the balance is
  // measured against the chosen stake.
  SetDiamonds(2);
  Spin();
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_FALSE(popup->IsRolling()) << "the wheel does not turn";
  EXPECT_EQ(Money().Diamonds(), 2u);
  // A refused spin leaves no trace, neither in the model nor in the daily statistic.
  EXPECT_EQ(Model().CountOfUseRoulette, 0);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().WheelOfFortuneActivatedDaily, 0);
}

TEST_F(SpaceSinks, APaidSpinTakesTheStakeAndAFreeSpinDueMeanwhilePaysAtTheStakeShown) {
  Model().FirstSpin = true;
  Model().LastSpinTimestamp = Now();
  RoulettePopup* popup = OpenRouletteByItsButton();
  ASSERT_NE(popup, nullptr);
  SetDiamonds(20);
  for (int i = 0; i < 3; ++i) game.Click(game.InPopup<RoulettePopup>("Bet/Raise"));
  ASSERT_EQ(popup->GetBet(), 5);
  Spin();
  EXPECT_TRUE(popup->IsRolling());
  // The stake leaves the balance at the click, before the result shows: 20 - 5 = 15.
  EXPECT_EQ(Money().Diamonds(), 15u);
  WholeSpin();
  // This roll is random, so the expected pay is worked out from the slot that came up. A sector
  // that pays 2 turns 15 into 15 + 5 * 2 = 25, and a losing one leaves 15.
  const int pays = RoulettePopup::SectorMultipliers[RoulettePopup::SectorOfSlot(popup->LastSlot())];
  EXPECT_EQ(Money().Diamonds(), 15u + 5u * pays);
  EXPECT_EQ(Model().SpinsNumber, 1) << "a loss or a win, the spin counts";

  // The day passes while the paid state shows the stake of the last spin.
  ASSERT_TRUE(popup->spinButton->active_self());
  ASSERT_EQ(popup->GetBet(), 5);
  // One second more than a day. The popup still shows the paid button, so the free spin has to be
  // noticed at the click itself.
  Model().LastSpinTimestamp = Now() - 86401;
  const uint64_t before = Money().Diamonds();
  Spin();
  EXPECT_EQ(Money().Diamonds(), before) << "the due free spin costs nothing";
  // The count was 1 before this spin and is 1 after it: the free spin sets it back and then counts
  // itself.
  EXPECT_EQ(Model().SpinsNumber, 1) << "it starts a new cycle";
  EXPECT_NEAR(Model().LastSpinTimestamp, Now(), 2);
  WholeSpin();
  const int paid = RoulettePopup::SectorMultipliers[RoulettePopup::SectorOfSlot(popup->LastSlot())];
  // Unlike a new player's first spin, which is staked at 1, this one multiplies the 5 on display
  // although nothing was taken for it.
  EXPECT_EQ(Money().Diamonds(), before + 5u * paid) << "and pays at the stake shown";
}

TEST(RouletteRoll, SlotsFollowTheirChancesAndMapOntoTheSectors) {
  // Each x is a random number from 0 to 1. A slot's upper edge belongs to it: 0.15 is still slot 0
  // and 0.16 is slot 1. Sectors run against the slots, so slot 1 is sector 10 - 1 = 9, while slot
  // 0 stays sector 0.
  struct Case {
    float x;
    int slot;
    int sector;
    int pays;
  } cases[] = {
      {0.f, 0, 0, 0},   {0.15f, 0, 0, 0}, {0.16f, 1, 9, 1}, {0.2f, 1, 9, 1},  {0.3f, 2, 8, 0},
      {0.37f, 3, 7, 2}, {0.45f, 4, 6, 0}, {0.55f, 5, 5, 1}, {0.65f, 6, 4, 0}, {0.75f, 7, 3, 2},
      {0.85f, 8, 2, 0}, {0.95f, 9, 1, 3}, {1.f, 9, 1, 3},
  };
  for (const Case& c : cases) {
    const int slot = RoulettePopup::Roll(c.x);
    EXPECT_EQ(slot, c.slot) << "x " << c.x;
    EXPECT_EQ(RoulettePopup::SectorOfSlot(slot), c.sector) << "x " << c.x;
    EXPECT_EQ(RoulettePopup::SectorMultipliers[RoulettePopup::SectorOfSlot(slot)], c.pays) << "x " << c.x;
  }
  // Over the chances: a loss 0.60, the stake back 0.15, twice 0.15, three times 0.10.
  float byPay[4] = {};
  // The multiplier is used as the index, so it must stay within 0 to 3. Adding up the chances for
  // each pay checks the odds whatever the order of the sectors.
  for (int slot = 0; slot < RoulettePopup::Sectors; ++slot)
    byPay[RoulettePopup::SectorMultipliers[RoulettePopup::SectorOfSlot(slot)]] += RoulettePopup::probabilities[slot];
  // On average a staked diamond brings back 0.15 * 1 + 0.15 * 2 + 0.10 * 3 = 0.75, so the wheel
  // takes in more than it pays. The tolerance covers the rounding of float sums.
  EXPECT_NEAR(byPay[0], 0.60f, 1e-5f);
  EXPECT_NEAR(byPay[1], 0.15f, 1e-5f);
  EXPECT_NEAR(byPay[2], 0.15f, 1e-5f);
  EXPECT_NEAR(byPay[3], 0.10f, 1e-5f);
}

TEST(ShipRoll, SlotsMapOntoTheSectorsAndTheCreatureStaysInTheDatabase) {
  // As x grows the sectors come in the order 0, 4, 3, 2, 1, so here too the slots run against the
  // sector numbers. An x of exactly 1 must still land on a sector.
  struct Case {
    float x;
    int sector;
  } cases[] = {{0.05f, 0}, {0.1f, 0}, {0.2f, 4}, {0.5f, 3}, {0.8f, 2}, {0.9f, 1}, {1.f, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(SpaceStoreShipPopup::SectorOfSlot(SpaceStoreShipPopup::Roll(c.x)), c.sector) << "x " << c.x;
  EXPECT_EQ(SpaceStoreShipPopup::SectorOfSlot(SpaceStoreShipPopup::FreeSlot), 4) << "six minutes of income";
  // The id trails the number opened by two: 3 opened give 1, and 25 give 23. With 0 or 1 opened it
  // stops at 0 instead of going negative, and with 30 opened but 20 in the database it is 18,
  // still a valid index.
  struct Creature {
    int opened;
    int maxId;
    int inDatabase;
    int id;
  } creatures[] = {{0, 24, 25, 0}, {1, 24, 25, 0}, {3, 24, 25, 1}, {25, 24, 25, 23}, {30, 24, 20, 18}};
  for (const Creature& c : creatures)
    EXPECT_EQ(SpaceStoreShipPopup::CreatureIdFor(c.opened, c.maxId, c.inDatabase), c.id) << c.opened << " opened";
}

TEST_F(SpaceSinks, TheShipFliesFromTheSecondSessionAndItsFirstTradeIsSixMinutesOfIncomeForFree) {
  // Set before the space screen opens, so that the ship is never shown a later session by mistake.
  PlayerData::DataStatistic->GetData().Session = 1;
  OpenSpace();
  SpaceStoreShip* ship = game.Find("NewCurrencySinks/SpaceStoreShip")->get_component<SpaceStoreShip>();
  ASSERT_NE(ship, nullptr);
  game.Seconds(1);
  EXPECT_FALSE(ship->IsMoving()) << "never in the first session";

  // Creatures on the board: an income to trade for.
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  // Starts at the number already opened, so those aren't added again. Ids below 6 give id / 6 = 0,
  // the first region.
  for (int id = progress.GetNumberOpenedCreatures(); id < 5; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  for (int i = 0; i < 3; ++i) GameController::Instance()->CreateCat(4, {0.3f * i, 0, 0}, false, -1);
  // The session changes while the space screen stays open, so the ship has to pick it up without a
  // reopening.
  PlayerData::DataStatistic->GetData().Session = 2;
  game.Seconds(8);
  ASSERT_TRUE(ship->IsMoving()) << "at once in the second session";
  gametest::KeepShot(game.Screenshot(), "space-ship.png");
  const double coins = Money().Coins();
  const double income = SinkRewards::Income();
  // With no income the reward and its tolerance would both be 0, and the coin check below would
  // prove nothing.
  ASSERT_GT(income, 0);
  ASSERT_TRUE(game.Click(game.Find("NewCurrencySinks/SpaceStoreShip")));
  game.Seconds(0.6);
  SpaceStoreShipPopup* popup = game.Popup<SpaceStoreShipPopup>();
  ASSERT_NE(popup, nullptr) << "a tap on the ship opens its popup";
  EXPECT_EQ(Model().CountOpenedSpaceStoreShipPopup, 1);
  EXPECT_TRUE(popup->freeButton->active_self());
  EXPECT_FALSE(popup->buyButton->active_self());
  gametest::KeepShot(game.Screenshot(), "space-ship-popup.png");

  const uint64_t diamonds = Money().Diamonds();
  ASSERT_TRUE(game.Click(game.InPopup<SpaceStoreShipPopup>("Free")));
  EXPECT_EQ(popup->LastSector(), 4);
  // Six minutes are 360 s. The creatures go on earning during the click, hence a margin of three
  // seconds' income: at 10 coins a second, 3600 give or take 30.
  EXPECT_NEAR(Money().Coins(), coins + income * 360, income * 3) << "six minutes of income";
  EXPECT_EQ(Money().Diamonds(), diamonds);
  EXPECT_TRUE(NewCurrencySinksHelper::IsFirstUseSpaceStoreShip());
  game.Seconds(1.2);
  gametest::KeepShot(game.Screenshot(), "space-ship-reward.png");
  game.Seconds(SpaceStoreShipPopup::ShowRewardSeconds + 1.5);
  EXPECT_EQ(game.Popup<SpaceStoreShipPopup>(), nullptr) << "one trade per opening";

  // The flight ends 30 s after it started and stamps its end; the next waits three minutes.
  game.Seconds(25);
  EXPECT_FALSE(ship->IsMoving());
  // The flight ended at some moment of the 25 s just run, so the stamp may be up to that old.
  EXPECT_NEAR(Model().LastSpaceStoreShipAppeared, Now(), 25);
  // At most 85 s have passed since the flight's end, well under the three minutes, so the ship
  // must still be waiting.
  game.Seconds(60);
  EXPECT_FALSE(ship->IsMoving());
}

TEST_F(SpaceSinks, APaidTradeTakesFiveDiamondsAndFourAreTooFew) {
  // Marks the free trade as used. It has to precede Open, since the popup chooses between its free
  // and its paid button.
  Model().FirstUseSpaceStoreShip = true;
  OpenSpace();
  SpaceStoreShipPopup* popup = SpaceStoreShipPopup::Open();
  game.Seconds(0.6);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->buyButton->active_self());
  EXPECT_FALSE(popup->freeButton->active_self());
  SetDiamonds(4);
  ASSERT_TRUE(game.Click(game.InPopup<SpaceStoreShipPopup>("Buy")));
  game.Seconds(0.6);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  EXPECT_EQ(Money().Diamonds(), 4u);
  EXPECT_EQ(Model().CountOfUseSpaceStoreShipBoost, 0);
  EXPECT_EQ(game.Popup<SpaceStoreShipPopup>(), popup) << "the ship's popup stays under it";

  // The message lies over the ship's popup and must be gone before Buy can be tapped again.
  game.Popup<NoDiamondsPopup>()->PressNo();
  game.Seconds(1);
  SetDiamonds(7);
  ASSERT_TRUE(game.Click(game.InPopup<SpaceStoreShipPopup>("Buy")));
  EXPECT_EQ(Money().Diamonds(), 2u);
  EXPECT_EQ(Model().CountOfUseSpaceStoreShipBoost, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().SpaceExchangeActivatedDaily, 1);
  // The paid trade's sector is random, so the test only checks that one was drawn.
  EXPECT_GE(popup->LastSector(), 0);
  game.Seconds(SpaceStoreShipPopup::ShowRewardSeconds + 2);
  EXPECT_EQ(game.Popup<SpaceStoreShipPopup>(), nullptr);
}

}  // namespace
