#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldBoardOnScreen.h"
#include "app/debug/DeveloperControls.h"
#include "app/debug/TestOnMobileController.h"
#include "board/CatsLifeZone.h"
#include "events/world/EventWorldController.h"
#include "events/world/popups/EventStartCollectedPopup.h"
#include "support/KeepShot.h"

// The developer panel's shortcuts on an open event world: the amber box filled, the evolution completed, one more
// creature of the board's top level. They are clicked as a developer clicks them.
namespace {

using namespace worldboard;

class EventWorldDebugTest : public WorldBoardTest {
 protected:
  EventWorldDebugTest() : WorldBoardTest(Before{.schedules = {}, .seasonPopups = false, .developerControls = true}) {}
  engine::GameObject* WorldButtons() { return game.Find("DeveloperControls/Panel/World"); }
  // The panel opened by its DEV button, then one of the world's shortcuts.
  void Shortcut(const char* name) {
    ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Dev")));
    ASSERT_NE(WorldButtons(), nullptr) << "shown while a world is open";
    ASSERT_TRUE(game.Click(game.Find(std::string("DeveloperControls/Panel/World/") + name)));
    game.Frames(2);
    EXPECT_EQ(game.Find("DeveloperControls/Panel"), nullptr) << "the panel closes";
  }
  // The board's records, levels only.
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& creature : *World().GetCreatures()) levels.push_back(creature->Id);
    return levels;
  }
};

TEST_F(EventWorldDebugTest, TheWorldsShortcutsShowOnlyWhileAWorldIsOpen) {
  ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Dev")));
  ASSERT_NE(game.Find("DeveloperControls/Panel"), nullptr);
  EXPECT_EQ(WorldButtons(), nullptr) << "no world open";
  ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Panel/Close")));
  OpenAsPlayer<Raptors>();
  ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Dev")));
  EXPECT_NE(WorldButtons(), nullptr);
  gametest::KeepShot(game.Screenshot(), "dev-panel-world.png");
  // With the world closed again, a shortcut called anyway changes nothing.
  Controller().ClosePlanet();
  const std::vector<int> before = Levels();
  const int firsts = World().GetAmountOfFirstCreatures();
  ASSERT_TRUE(game.Click(game.Find("DeveloperControls/Panel/World/TopCreature")));
  EXPECT_EQ(Levels(), before);
  EXPECT_EQ(World().GetAmountOfFirstCreatures(), firsts);
}

TEST_F(EventWorldDebugTest, TheActiveGameEventIsTheWorldOnScreen) {
  using Answer = std::pair<bool, TypeGameEvent>;
  EXPECT_EQ(TestOnMobileController::GetActiveGameEvent(), (Answer{false, Bugs})) << "on the main board";
  OpenAsPlayer<Bugs>();
  EXPECT_EQ(TestOnMobileController::GetActiveGameEvent(), (Answer{true, Bugs}));
  Controller(Bugs).ClosePlanet();
  game.Frames(2);
  EXPECT_EQ(TestOnMobileController::GetActiveGameEvent(), (Answer{false, Bugs}));
  OpenAsPlayer<Raptors>();
  EXPECT_EQ(TestOnMobileController::GetActiveGameEvent(), (Answer{true, Raptors}));
}

TEST_F(EventWorldDebugTest, ATopCreatureOfTheBoardsHighestLevelComesCountedAsItsFirstLevelCreatures) {
  OpenAsPlayer<Raptors>();
  for (Egg* egg : Pool().GetAllEggs()) ASSERT_TRUE(TapEgg(*egg));
  AnswerNewLevels();
  ASSERT_EQ(Levels(), (std::vector<int>{0, 0}));
  const int firsts = World().GetAmountOfFirstCreatures();
  Shortcut("TopCreature");
  EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(OfLevel(0).size(), 3u) << "shown at once";
  EXPECT_EQ(World().GetAmountOfFirstCreatures(), firsts + 1);
  const MyVector3& at = World().GetCreatures()->back()->Position;
  EXPECT_TRUE(CatsLifeZone::IsPointInZone({at.x, at.y})) << "a point of the board area";

  // The highest level of the board, whatever else lies there, counted as 2 to the power of its level.
  struct Case {
    std::vector<int> board;
    int added;
    int firsts;
  };
  for (const Case& c : {Case{{}, 0, 1}, Case{{1, 3, 2}, 3, 8}, Case{{7}, 7, 128}}) {
    SCOPED_TRACE(c.added);
    Board().UnloadElements();
    World().GetCreatures()->clear();
    for (int level : c.board) Board().CreateCreature(level, std::nullopt);
    Board().LoadElements();
    AnswerNewLevels();
    const int before = World().GetAmountOfFirstCreatures();
    Controller().AddLastCreature();
    ASSERT_EQ(Levels().size(), c.board.size() + 1);
    EXPECT_EQ(Levels().back(), c.added);
    EXPECT_EQ(World().GetAmountOfFirstCreatures() - before, c.firsts);
    EXPECT_EQ(OfLevel(c.added).size(),
              static_cast<std::size_t>(std::count(c.board.begin(), c.board.end(), c.added) + 1));
  }
}

TEST_F(EventWorldDebugTest, AFullAmberBoxClosesTheWorldAndIsPaidWhenThePlayerComesBack) {
  OpenAsPlayer<Raptors>();
  // Two creatures earn the box its amber.
  for (Egg* egg : Pool().GetAllEggs()) ASSERT_TRUE(TapEgg(*egg));
  AnswerNewLevels();
  World().AddTimeOfWorkingAmberBox(100);
  Shortcut("FullAmberBox");
  EXPECT_FALSE(IsOpen()) << "back on the map";
  EXPECT_FALSE(Map().IsClosed());
  EXPECT_EQ(World().GetTimeOfWorkingAmberBox(), 7200) << "the box holds two hours at most";

  // The world chosen again: the map closes with the world open, and the box pays two hours at the rate of then.
  game.Seconds(1);
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors));
  EXPECT_TRUE(game.RunUntil([&] { return game.Popup<EventStartCollectedPopup>() != nullptr; }, 120));
  EXPECT_EQ(World().GetAmberPerSecondValue(), 2);
  EXPECT_EQ(World().GetAmberInAmberBox(), 7200 * 2);
}

TEST_F(EventWorldDebugTest, ACompletedEvolutionLeavesOneTopCreatureAndEveryLevelDiscovered) {
  OpenAsPlayer<Raptors>();
  Shortcut("CompleteEvolution");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Levels(), std::vector<int>{7});
  EXPECT_TRUE(World().GetEggs()->empty());
  EXPECT_EQ(World().GetAmountCreaturesInCollection(), 8);
  EXPECT_TRUE(World().IsAmountOfBoughtFirstCreaturesMax());
  EXPECT_TRUE(World().IsEvolutionOnPlanetFinished());
  game.Seconds(1);
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors));
  EXPECT_EQ(OfLevel(7).size(), 1u);
  EXPECT_EQ(Pool().GetAllCreatures().size(), 1u);
  EXPECT_TRUE(Pool().GetAllEggs().empty());
}

}  // namespace
