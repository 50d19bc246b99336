/*
 * Drives the portal on a running main board and compares counts taken before and after. The
 * fixture moves the planet to its second region, places a main creature and clears the popups this
 * brings up, since they would lie over the board. One test calls the portal's merge check directly
 * to pin down level and distance, another goes the whole way through a scripted drag on the
 * screen. Success is read on both sides: the planet's creature count and the world's first-level
 * records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldBoardOnScreen.h"
#include "board/Cat.h"
#include "board/CatAI.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/planets/PlanetResourceDataWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "events/world/board/Portal.h"
#include "support/BoardOnScreen.h"

// The main board's portal to the raptors' world: on the first planet's second region, a top-level creature dropped
// within reach leaves the planet and the world gets a first-level creature.
namespace {

using namespace worldboard;

class EventPortalTest : public WorldBoardTest {
 protected:
  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // Null when no object of that name is found or it carries no Portal, so a test must check it
  // before use.
  static Portal* ThePortal() {
    engine::GameObject* object = engine::GameObject::find("Portal");
    return object ? object->get_component<Portal>() : nullptr;
  }
  // Regions count from zero, so 1 is the second. Its progress is entered and it is marked as
  // showed before the change starts, and the second that follows lets the change finish.
  void GoToSecondRegion() {
    Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
    Planet().PlanetProgressData->SetRegionStatusAsShowed(1);
    GuiController::Instance()->StartChangeRegion(1);
    game.Seconds(1);
  }
  // A main creature of that level at a point of the world.
  static Cat* MainCreature(int level, engine::Vector3 at) {
    // The board position given here is only a start; the next line overrides it with the wanted
    // point.
    Cat* cat = gametest::Place({{level, 0.5f, 0.5f}})[0];
    cat->transform()->set_position(at);
    return cat;
  }
  // The new-creature popups of every level up to the placed one.
  void CloseEveryPopup() {
    // Closing one popup can bring up the next, so this goes round until none is active. Ten rounds
    // are the limit, so a popup that stays cannot hang the test.
    for (int i = 0; i < 10 && PopupSystem::Instance()->GetAmountActivePopups() > 0; ++i) {
      game.Frames(3);
      PopupSystem::Instance()->CloseAll();
      game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 60);
    }
    game.Frames(2);
  }
  static int RaptorsFirstLevel() {
    int count = 0;
    // The comparison adds 1 for a record of level 0 and 0 for any other.
    for (const auto& record : *World().GetCreatures()) count += record->Id == 0;
    return count;
  }
};

TEST_F(EventPortalTest, ItShowsOnTheSecondRegionOfTheFirstPlanetOnly) {
  Portal* portal = ThePortal();
  ASSERT_NE(portal, nullptr) << "the raptors' season runs";
  EXPECT_FALSE(portal->IsOn()) << "region 0";
  GoToSecondRegion();
  EXPECT_TRUE(portal->IsOn());
  GuiController::Instance()->StartChangeRegion(0);
  game.Seconds(1);
  EXPECT_FALSE(portal->IsOn()) << "hidden at the start of the change";

  // 128 first creatures counted: it stays hidden.
  while (!World().IsAmountOfBoughtFirstCreaturesMax()) World().AddAmountOfFirstCreatures();
  GuiController::Instance()->StartChangeRegion(1);
  game.Seconds(1);
  EXPECT_FALSE(portal->IsOn());
}

TEST_F(EventPortalTest, OnlyATopLevelCreatureWithinTheSquareRootOfTwoGoesThrough) {
  GoToSecondRegion();
  Portal* portal = ThePortal();
  ASSERT_TRUE(portal->IsOn());
  const engine::Vector3 at = portal->transform()->position();
  struct Case {
    const char* name;
    int level;
    engine::Vector3 offset;
    bool taken;
  };
  // The offset (1, 1) gives 1 + 1 = 2, exactly the limit, which still counts as within reach; 1 +
  // 1.01 = 2.01 is just beyond it. Level 6 at distance zero shows that being near is not enough.
  const Case cases[] = {
      {"level 7 at squared distance 2", 7, {1, 1, 0}, true},
      {"level 7 at squared distance 2.01", 7, {1, std::sqrt(1.01f), 0}, false},
      {"level 6 on the portal", 6, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cat* cat = MainCreature(c.level, at + c.offset);
    // A creature left to its AI could walk off the measured offset while the popups are closed.
    cat->GetCatAI()->Pause();
    CloseEveryPopup();
    // Put back after the frames the popups took, so the distance is exact when the portal checks
    // it.
    cat->transform()->set_position(at + c.offset);
    // The three counts are taken only now, after placing, so that the differences below come from
    // the portal alone.
    const int onPlanet = Planet().PlanetResourceData->GetCountCreaturesById(c.level);
    const int first = RaptorsFirstLevel();
    const int counted = World().GetAmountOfFirstCreatures();
    portal->CheckMergeWithTeleport(*cat->game_object());
    game.Seconds(0.7);
    EXPECT_EQ(Planet().PlanetResourceData->GetCountCreaturesById(c.level), onPlanet - (c.taken ? 1 : 0));
    EXPECT_EQ(RaptorsFirstLevel(), first + (c.taken ? 1 : 0));
    EXPECT_EQ(World().GetAmountOfFirstCreatures(), counted + (c.taken ? 1 : 0));
    // A refused creature is still on the board and is removed before the next case.
    if (!c.taken) cat->KillCreature();
    game.Seconds(0.7);
  }
}

TEST_F(EventPortalTest, ATopLevelCreatureDraggedOntoThePortalJoinsTheWorld) {
  GoToSecondRegion();
  Portal* portal = ThePortal();
  ASSERT_TRUE(portal->IsOn());
  Cat* cat = MainCreature(7, portal->transform()->position() + engine::Vector3{-1.2f, -0.8f, 0});
  CloseEveryPopup();
  const int first = RaptorsFirstLevel();
  bool taken = false;
  // This creature's AI is not paused, so it may move or be covered; each attempt reads its place
  // afresh.
  for (int attempt = 0; attempt < 10 && !taken; ++attempt) {
    const engine::Vector2 from = ScreenAt(cat->GetCenterPosition());
    if (!OnTop(game, from, *cat->game_object())) {
      game.Seconds(0.5);
      continue;
    }
    // The creature's centre lies below its position: aim its position at the portal.
    const engine::Vector3 lift = cat->transform()->position() - cat->GetCenterPosition();
    // Dragging puts the centre at the target, and position = centre + lift, so a target of portal
    // - lift brings the position onto the portal.
    const engine::Vector2 to = ScreenAt(portal->transform()->position() - lift);
    game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " + gametest::ScriptPoint(from) + " " +
                    gametest::ScriptPoint(to) + " 0.4\n");
    taken = game.RunUntil([&] { return RaptorsFirstLevel() == first + 1; }, 90);
  }
  EXPECT_TRUE(taken);
}

}  // namespace
