#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/PlayerData.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/Config.h"
#include "engine/services/Random.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/WorldRows.h"
#include "events/world/WorldBoardOnScreen.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/WorldTypes.h"
#include "events/world/chest/VAChestEventObject.h"
#include "events/world/chest/VAChestEventPopup.h"
#include "kit/Localizator.h"
#include "kit/popups/NoRoomPopup.h"
#include "support/LayoutCheck.h"

// A world's board of 16 items, the most an egg purchase fills: the egg button opens the no-room popup with the
// world's first creature, while the reward chest's egg prize is laid all the same.
namespace {

using namespace worldboard;

using worldtypes::Avian;

class FullEventBoard : public WorldBoardTest {
 protected:
  // Every world's season running, so that Avian's can be joined too.
  static constexpr const char* Running = "s0,1.1.2020,31.12.2030";

  FullEventBoard()
      : WorldBoardTest(
            {.schedules = {
                 {"WorldOfRaptors", Running}, {"BugsWorld", Running}, {"Ocean", Running}, {"Avian", Running}}}) {}
  ~FullEventBoard() override { PlayerData::IsRewardShowing = false; }

  // Sixteen eggs on the board and amber for any egg.
  static void Fill(TypeGameEvent type) {
    World(type).AddAmber(1e12, false);
    while (World(type).GetAmountGameItems() < EventDataWrapper::MaxAmountGameItemsOnPlanet) Board(type).CreateEgg();
  }
  // The HUD's egg button.
  engine::GameObject* EggButton(TypeGameEvent type) {
    const std::string hud = std::string(WorldRows::Of(type)->ControllerName) + "/Canvas/Hud/";
    if (engine::GameObject* button = game.Find(hud + "EggButton/Egg")) return button;
    return game.Find(hud + "EggHolder/EggButton");
  }
  // A click on the HUD's egg button of a full board: the no-room popup, nothing bought.
  template <TypeGameEvent W>
  void ExpectNoRoomOnAClick() {
    ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<W>());
    AnswerNewLevels();
    Fill(W);
    game.Seconds(0.5);  // the eggs slide in
    const double amber = World(W).Amber();
    const int bought = World(W).AmountOfBoughtEggs();
    ASSERT_NE(EggButton(W), nullptr);
    ASSERT_TRUE(game.Click(EggButton(W)));
    NoRoomPopup* popup = worldscreen::Shown<NoRoomPopup>(game);
    ASSERT_NE(popup, nullptr);
    const auto firstCreature = EventAssetsDB::Current()->GetCreatureSkin(0);
    ASSERT_TRUE(firstCreature.has_value());
    ASSERT_FALSE(popup->catImages.empty());
    for (const auto& image : popup->catImages) {
      ASSERT_TRUE(image->sprite.has_value());
      EXPECT_EQ(image->sprite->texture.path(), firstCreature->texture.path()) << "the world's level-0 creature";
    }
    EXPECT_EQ(popup->countText->text, "16/16");
    // What to do on a world's board, which has no ages.
    std::string told = Localizator::Translate("box_full_world");
    told.replace(told.find("{0}"), 3, "16");
    EXPECT_EQ(popup->descriptionText->text, told);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*popup->game_object());
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    EXPECT_EQ(World(W).GetAmountGameItems(), 16);
    EXPECT_EQ(World(W).Amber(), amber);
    EXPECT_EQ(World(W).AmountOfBoughtEggs(), bought);
    worldscreen::Keep(game, W == Raptors ? "event-no-room-raptors.png" : "event-no-room-avian.png");
    worldscreen::CloseAll(game);
  }
};

TEST_F(FullEventBoard, TheEggButtonOfAFullBoardShowsTheWorldsFirstCreatureInTheNoRoomPopup) {
  {
    SCOPED_TRACE("WorldOfRaptors");
    ExpectNoRoomOnAClick<Raptors>();
  }
  Controller(Raptors).ClosePlanet();
  game.Seconds(1.5);
  {
    SCOPED_TRACE("Avian");
    ExpectNoRoomOnAClick<Avian>();
  }
}

TEST_F(FullEventBoard, TheChestsEggPrizeGivesAFullBoardASeventeenthItem) {
  engine::Config::instance().load_text(R"({"adsOutcome": "watch"})", "test ads");
  ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<Raptors>());
  AnswerNewLevels();
  Fill(Raptors);
  game.Seconds(0.5);
  VAChestEventObject& chest = *Controller().vAChestEventObject;
  Controller().ShowVAChest();
  game.Seconds(8);  // well onto the screen
  const engine::Vector3 at = engine::Camera::main()->world_to_screen(chest.transform()->position());
  game.ClickAt({at.x, at.y});
  VAChestEventPopup* popup = worldscreen::Shown<VAChestEventPopup>(game);
  ASSERT_NE(popup, nullptr);

  engine::Random::instance().seed(worldscreen::SeedFor(97));
  ASSERT_TRUE(game.Click(game.InPopup<VAChestEventPopup>("MainRegion/Video")));
  ASSERT_TRUE(game.RunUntil([popup] { return popup->GetPrize().has_value(); }, 120));
  EXPECT_EQ(*popup->GetPrize(), VAChestEventPopup::Prize::Egg);
  EXPECT_EQ(World().GetAmountGameItems(), 17) << "no item check for the prize";
  EXPECT_EQ(World().GetEggs()->size(), 17u);
  EXPECT_EQ(Pool().GetAllEggs().size(), 17u) << "the pool grew to show it";
  ASSERT_TRUE(game.Click(game.InPopup<VAChestEventPopup>("RewardRegion/Ok")));
  game.Seconds(1);
  worldscreen::Keep(game, "event-chest-seventeenth-egg.png");
  EXPECT_EQ(World().GetAmountGameItems(), 17);

  // Bought eggs still find the board full.
  const double amber = World().Amber();
  ASSERT_TRUE(game.Click(EggButton(Raptors)));
  EXPECT_NE(worldscreen::Shown<NoRoomPopup>(game), nullptr);
  EXPECT_EQ(World().GetAmountGameItems(), 17);
  EXPECT_EQ(World().Amber(), amber);
}

}  // namespace
