/*
 * Follows the flying reward chest from its launch to the prize it pays. The controller launches
 * the chest, a tap on it opens the offer popup, and a watched video or a direct call to Reward
 * makes the popup draw a prize and pay it into the world, the player's diamonds or the board.
 * Random draws are fixed by seeding the shared generator just before the draw. Tests call Start
 * first, since the world, the controller and the chest are reached through a started game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "engine/scene2d/Camera.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "engine/services/Random.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/EventWorldController.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/chest/VAChestEventObject.h"
#include "events/world/chest/VAChestEventPopup.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"

// The reward chest of an event world: its flights, its tap and the prize its video pays.
namespace {

using gametest::GameDriver;

using worldtypes::Raptors;

class EventChestTest : public ::testing::Test {
 protected:
  // Kept out of the constructor because each test picks its own ad outcome, loaded before the game
  // starts, and because fatal assertions work only in functions returning void.
  void Start(const char* adsOutcome = "watch") {
    engine::Log::set_echo(false);
    engine::Config::instance().load_text(std::string(R"({"adsOutcome": ")") + adsOutcome + R"("})");
    ASSERT_TRUE(worldscreen::StartClean(game));
    World().AddNewCreature(std::make_shared<WorldCreatureItem>(WorldCreatureItem{3, MyVector3(0, 0, 0)}));  // 15/s
    worldscreen::CloseAll(game);  // its new-level popup
    Controller().game_object()->set_active(true);
    game.Frames(2);
    // Chest() dereferences this pointer, so a missing chest ends the test here.
    ASSERT_TRUE(Controller().vAChestEventObject);
  }
  ~EventChestTest() override {
    PlayerData::IsRewardShowing = false;
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }
  static EventDataWrapper& World() { return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(Raptors); }
  static EventWorldController& Controller() {
    return *GameEventSystem::GetGameEventControllerAs<EventWorldController>(Raptors);
  }
  static VAChestEventObject& Chest() { return *Controller().vAChestEventObject; }
  // Read at the moment of the tap, since the chest keeps moving and an earlier position would miss
  // it.
  engine::Vector2 ChestOnScreen() const {
    const engine::Vector3 at = engine::Camera::main()->world_to_screen(Chest().transform()->position());
    return {at.x, at.y};
  }
  VAChestEventPopup* Shown() { return worldscreen::Shown<VAChestEventPopup>(game); }
  // Closed as its OK button does, so its closing handlers run.
  void CloseWithOk(VAChestEventPopup& popup) {
    // Close only begins the closing, so frames run on until no popup is counted as active.
    popup.Close();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
  }
  void Keep(const char* name) { worldscreen::Keep(game, name); }

  GameDriver game;
};

TEST_F(EventChestTest, TheChestFliesTwiceARunAndTheMapOpeningMidFlightAllowsTwoMore) {
  ASSERT_NO_FATAL_FAILURE(Start());
  for (int flight = 1; flight <= 3; ++flight) {
    Controller().ShowVAChest();
    // The third launch is refused without being counted, so the count reads 1, 2, 2.
    EXPECT_EQ(Chest().IsShown(), flight <= 2) << flight;
    EXPECT_EQ(Chest().CountOfUse(), flight <= 2 ? flight : 2);
    // Half a second beyond the flight time, so the chest has landed before the next launch.
    game.Seconds(VAChestEventObject::FlightSeconds + 0.5);
    EXPECT_FALSE(Chest().IsShown()) << "landed";
  }
  // Spent: opening the map with no chest in flight gives no flight back.
  GuiController::Instance()->OnOpenSpaceScreenEvent.invoke();
  EXPECT_EQ(Chest().CountOfUse(), 2);
  Controller().ShowVAChest();
  EXPECT_FALSE(Chest().IsShown());
}

TEST_F(EventChestTest, OpeningTheSpaceMapDuringAFlightRemovesTheChestAndResetsTheCount) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Controller().ShowVAChest();
  // Launching while the chest is in the air starts its flight again, and the map then opens three
  // seconds into it.
  Controller().ShowVAChest();  // a second flight from the start
  game.Seconds(3);
  ASSERT_TRUE(Chest().IsShown());
  GuiController::Instance()->OnOpenSpaceScreenEvent.invoke();
  EXPECT_FALSE(Chest().IsShown());
  // Both launches are forgotten, so two more flights are granted and the third is refused again.
  EXPECT_EQ(Chest().CountOfUse(), 0);
  for (int flight = 1; flight <= 2; ++flight) {
    Controller().ShowVAChest();
    EXPECT_TRUE(Chest().IsShown()) << flight;
    game.Seconds(VAChestEventObject::FlightSeconds + 0.5);
  }
  Controller().ShowVAChest();
  EXPECT_FALSE(Chest().IsShown());
}

TEST_F(EventChestTest, ATapOnTheFlyingChestOpensItsOfferAndTheVideoPaysAPrize) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Controller().ShowVAChest();
  game.Seconds(8);  // well onto the screen
  Keep("event-chest-flying.png");
  game.ClickAt(ChestOnScreen());
  EXPECT_FALSE(Chest().IsShown()) << "gone at once";
  VAChestEventPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  // One minute's income, 15 * 60 = 900 amber, is the unit of the offer, which therefore reads from
  // 3600 to 7200.
  const double x = World().GetAmberPerSecondValue() * 60;
  EXPECT_EQ(popup->mainRewardsTexts[0]->text,
            GameHelper::FormatPrice(4 * x, true) + " - " + GameHelper::FormatPrice(8 * x, true));
  EXPECT_EQ(popup->mainRewardsTexts[1]->text, "1 - 3");
  EXPECT_EQ(popup->mainRewardsTexts[2]->text, Localizator::Translate("creature"));
  Keep("event-chest-offer.png");

  // The seed makes the prize draw come out as 10, well inside the amber range; it is set right
  // before the tap so that earlier draws cannot shift it.
  engine::Random::instance().seed(worldscreen::SeedFor(10));
  const double amber = World().Amber();
  ASSERT_TRUE(game.Click(game.InPopup<VAChestEventPopup>("MainRegion/Video")));
  ASSERT_TRUE(game.RunUntil([popup] { return popup->GetPrize().has_value(); }, 120));
  EXPECT_EQ(*popup->GetPrize(), VAChestEventPopup::Prize::Amber);
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  EXPECT_TRUE(popup->rewardRegion->active_self());
  EXPECT_FALSE(popup->mainRegion->active_self());
  // Only the lower bound is checked, because the world goes on earning during the frames spent on
  // the video.
  EXPECT_GE(World().Amber() - amber, 4 * x);
  Keep("event-chest-reward.png");
  ASSERT_TRUE(game.Click(game.InPopup<VAChestEventPopup>("RewardRegion/Ok")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<VAChestEventPopup>(), nullptr);
}

TEST_F(EventChestTest, TheDrawsEdgesPickThePrize) {
  ASSERT_NO_FATAL_FAILURE(Start());
  int eggs = 0, glows = 0;
  // Stands in for the board: the call itself creates the egg, and the function it returns makes
  // that egg glow, which the popup runs later, when it closes.
  Controller().createEggForVAChest = [&] {
    ++eggs;
    return std::function<void()>([&] { ++glows; });
  };
  struct Case {
    int roll;
    VAChestEventPopup::Prize prize;
  };
  // Both ends of each range are tried: 0 to 74 gives amber, 75 to 94 diamonds and 95 to 100 an
  // egg.
  const Case cases[] = {{0, VAChestEventPopup::Prize::Amber},     {74, VAChestEventPopup::Prize::Amber},
                        {75, VAChestEventPopup::Prize::Diamonds}, {94, VAChestEventPopup::Prize::Diamonds},
                        {95, VAChestEventPopup::Prize::Egg},      {100, VAChestEventPopup::Prize::Egg}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(VAChestEventPopup::PrizeFor(c.roll), c.prize);
    const std::uint64_t seed = worldscreen::SeedFor(c.roll);
    // A seed of 0 counts as none found for this roll, and the case would then prove nothing.
    ASSERT_NE(seed, 0u);
    auto* popup = VAChestEventPopup::Open(Raptors);
    ASSERT_EQ(Shown(), popup);
    const double amber = World().Amber();
    const double diamonds = static_cast<double>(PlayerData::DataResources->Diamonds());
    const int eggsBefore = eggs;
    // Set after the popup has opened, because draws made while frames run would use up the seeded
    // value.
    engine::Random::instance().seed(seed);
    popup->Reward();
    ASSERT_EQ(popup->GetPrize(), c.prize);
    const double paidAmber = World().Amber() - amber;
    const double paidDiamonds = static_cast<double>(PlayerData::DataResources->Diamonds()) - diamonds;
    const double minute = World().GetAmberPerSecondValue() * 60;
    switch (c.prize) {
      case VAChestEventPopup::Prize::Amber:
        EXPECT_GE(paidAmber, 4 * minute);
        // The upper bound leaves room for one income tick: 7200 + 15 amber at this rate.
        EXPECT_LE(paidAmber, 8 * minute + World().GetAmberPerSecondValue());
        EXPECT_EQ(popup->rewardText->text.front(), '+');
        break;
      case VAChestEventPopup::Prize::Diamonds:
        EXPECT_GE(paidDiamonds, 1);
        EXPECT_LE(paidDiamonds, 3);
        EXPECT_EQ(popup->rewardText->text, "+" + std::to_string(static_cast<int>(paidDiamonds)));
        break;
      case VAChestEventPopup::Prize::Egg:
        EXPECT_EQ(eggs, eggsBefore + 1);
        EXPECT_EQ(popup->rewardText->text, "+1");
        break;
    }
    // Counted after the reward and before closing, so a glow that came too early would not pass
    // for the one due at closing.
    const int glowsBefore = glows;
    CloseWithOk(*popup);
    EXPECT_EQ(glows, glowsBefore + (c.prize == VAChestEventPopup::Prize::Egg ? 1 : 0)) << "the egg glows once closed";
  }

  // Without a board the egg prize is paid as amber, and said so in the log.
  Controller().createEggForVAChest = {};
  // Set up before the reward so that it catches the line logged in place of the egg.
  gametest::LogLines log;
  auto* popup = VAChestEventPopup::Open(Raptors);
  ASSERT_EQ(Shown(), popup);
  // A roll of 99 lies in the egg range, so the amber prize below can come only from the fallback.
  engine::Random::instance().seed(worldscreen::SeedFor(99));
  popup->Reward();
  EXPECT_EQ(popup->GetPrize(), VAChestEventPopup::Prize::Amber);
  EXPECT_EQ(log.with("no board for the chest's egg").size(), 1u);
}

TEST_F(EventChestTest, WithoutAVideoTheOfferWaitsAndClosingItClearsTheRewardFlag) {
  ASSERT_NO_FATAL_FAILURE(Start("none"));
  auto* popup = VAChestEventPopup::Open(Raptors);
  ASSERT_EQ(Shown(), popup);
  game.Frames(2);
  EXPECT_FALSE(popup->videoAdsButton->active_self());
  // Called directly, as the button is hidden; with no video to show, no prize may be drawn.
  popup->ShowVA();
  EXPECT_FALSE(popup->GetPrize().has_value());
  // Raised by hand, so that the check after the tap on No shows the closing lowering it.
  PlayerData::IsRewardShowing = true;
  ASSERT_TRUE(game.Click(game.InPopup<VAChestEventPopup>("MainRegion/No")));
  EXPECT_FALSE(PlayerData::IsRewardShowing);
  game.Seconds(1);
  EXPECT_EQ(game.Popup<VAChestEventPopup>(), nullptr);
}

}  // namespace
