#include <gtest/gtest.h>

#include <string>

#include "WorldBoardOnScreen.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "events/world/WorldOnScreen.h"
#include "events/world/completion/EventEndEventPopup.h"
#include "events/world/info/EventResetPlanetPopup.h"

// The world's evolution completed on its own screen: the first level-7 creature, merged by the player, turns the
// HUD to its finished panel and rebuild button, pays its diamonds once and says so; the rebuild button restarts
// the evolution after its question.
namespace {

using namespace worldboard;

class CompletionOnTheHud : public WorldBoardTest {
 protected:
  static double DiamondsNow() { return static_cast<double>(PlayerData::DataResources->Diamonds()); }
  static double SafeNow() {
    return static_cast<double>(PlayerData::DataResources->DiamondsInSafe()) /
           PlayerResourcesDataWrapper::DiamondSafeMultiplier;
  }
  engine::GameObject* OnHud(const char* part) {
    return game.Find(std::string("WorldOfRaptorsEventController/Canvas/Hud/") + part);
  }
  bool Shown(const char* part) {
    engine::GameObject* object = OnHud(part);
    return object && object->active_in_hierarchy();
  }
};

TEST_F(CompletionOnTheHud, TheFirstTopCreatureMergedByThePlayerFinishesTheHudAndTheRebuildButtonRestarts) {
  ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<Raptors>());
  AnswerNewLevels();
  // Every lower level found already; two level-6 creatures side by side.
  for (int level = 0; level <= 6; ++level) World().TryAddCreatureToCollection(level);
  Creature* one = Board().SpawnCreature(Board().CreateCreature(6, engine::Vector3{-0.6f, -1.2f, 0}), false);
  Creature* other = Board().SpawnCreature(Board().CreateCreature(6, engine::Vector3{0.6f, -1.2f, 0}), false);
  AnswerNewLevels();
  EXPECT_TRUE(Shown("EggButton"));
  EXPECT_FALSE(Shown("RebuildButton"));
  const double diamonds = DiamondsNow(), safe = SafeNow();

  ASSERT_TRUE(DragMerge(*one, *other));
  EXPECT_TRUE(World().IsEvolutionOnPlanetFinished());
  EventEndEventPopup* popup = worldscreen::Shown<EventEndEventPopup>(game);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(World().GetTimesOfCompletion(), 1);
  EXPECT_EQ(DiamondsNow(), diamonds + 10);
  EXPECT_EQ(SafeNow(), safe + 10);
  EXPECT_TRUE(Shown("EvolutionFinished"));
  EXPECT_TRUE(Shown("RebuildButton"));
  ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("MainPart/Ok")));
  // The egg button follows at its next refresh: the next amber tick, within a second.
  game.Seconds(1.1);
  EXPECT_FALSE(Shown("EggButton")) << "nothing more to hatch";
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240));
  worldscreen::Keep(game, "event-world-finished-hud.png");

  ASSERT_TRUE(game.Click(OnHud("RebuildButton")));
  ASSERT_NE(worldscreen::Shown<EventResetPlanetPopup>(game), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<EventResetPlanetPopup>("Yes")));
  ASSERT_TRUE(game.RunUntil([] { return !IsOpen(); }, 240)) << "back to the map";
  EXPECT_EQ(World().GetAmountOfRestartsEvent(), 1);
  EXPECT_TRUE(World().GetCreatures()->empty());
  EXPECT_FALSE(World().IsEvolutionOnPlanetFinished());
  EXPECT_EQ(DiamondsNow(), diamonds + 10) << "paid once";
}

}  // namespace
