/*
 * Checks how a main-board creature passes through the portal into the raptors' world: when the
 * portal is shown, which creatures it takes and what changes in the data on both sides. The
 * fixture starts the game for each test, goes to region 1 and makes creatures there. One test
 * performs a real drag on screen, while another calls the portal's check directly to probe its
 * limits. The other two cover a full count of first creatures and a season that is not running.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/time/TimeController.h"
#include "engine/core/World.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManager.h"
#include "events/framework/SeasonManagersController.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/Portal.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// The WorldOfRaptors portal on the main board's second region of the first planet.
namespace {

using gametest::GameDriver;

class PortalTest : public ::testing::Test {
 protected:
  PortalTest() {
    // Log output is echoed only when PORTAL_LOG is set in the environment. The destructor switches
    // the echo back on for tests that run later in the same process.
    engine::Log::set_echo(std::getenv("PORTAL_LOG") != nullptr);
    EXPECT_TRUE(game.StartGame());
  }
  ~PortalTest() override { engine::Log::set_echo(true); }

  // Looks at root objects only and returns the first portal found, or null when there is none.
  static Portal* ThePortal() {
    for (engine::GameObject* root : engine::World::instance().roots())
      if (auto* portal = root->get_component<Portal>()) return portal;
    return nullptr;
  }
  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static EventDataWrapper& Raptors() {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors);
  }
  // As a player does: region 1 opened, then chosen.
  void GoToRegion(int region) {
    // Region 1 is prepared whatever region is passed, and must be opened and marked as shown
    // before the change is requested. The wait lets the change finish.
    Planet().PlanetProgressData->AddNewCreatureInRegion(1, 6);
    Planet().PlanetProgressData->SetRegionStatusAsShowed(1);
    GuiController::Instance()->StartChangeRegion(region);
    game.Seconds(0.8);
  }
  Cat* CreatureAt(int level, engine::Vector3 at) {
    Cat* cat = GameController::Instance()->GetCreateGameItemsLogic()->CreateCat(level, at, false, false, -1);
    CloseNewCreaturePopups();
    return cat;
  }
  // A new creature opens every level up to its own, each with its popup, one after the other.
  void CloseNewCreaturePopups() {
    // Closing one popup can bring up the next, so each round runs three frames before it looks. It
    // ends when none is active, or after 40 rounds.
    for (int i = 0; i < 40; ++i) {
      game.Frames(3);
      if (PopupSystem::Instance()->GetAmountActivePopups() == 0) return;
      PopupSystem::Instance()->CloseAll();
    }
  }
  int RaptorsOfLevel0() { return Raptors().GetCountCreatures(0); }

  GameDriver game;
};

TEST_F(PortalTest, AMainCreatureOfLevelSevenDroppedOnThePortalJoinsTheRaptorWorldAsItsFirstLevel) {
  Portal* portal = ThePortal();
  ASSERT_NE(portal, nullptr) << "the raptor season runs";
  EXPECT_FALSE(portal->IsShown()) << "region 0";
  GoToRegion(1);
  ASSERT_EQ(Planet().GetIdCurrentRegion(), 1);
  ASSERT_TRUE(portal->IsShown());
  const engine::Vector3 min = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 max = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  // Placed a quarter across and six tenths up the life zone, so the point is inside it whatever
  // its size.
  Cat* cat = CreatureAt(7, {min.x + (max.x - min.x) * 0.25f, min.y + (max.y - min.y) * 0.6f, 0});
  ASSERT_EQ(cat->GetId(), 7);
  const int before = RaptorsOfLevel0();
  const int first = Raptors().GetAmountOfFirstCreatures();
  const int saved = Planet().PlanetResourceData->GetCountCreaturesById(7);
  gametest::KeepShot(game.Screenshot(), "main-board-portal.png");
  bool through = false;
  // The creature may walk off or be covered, so up to ten tries are made, ending with the first
  // that adds a raptor.
  for (int attempt = 0; attempt < 10 && !through; ++attempt) {
    // Creatures walk; the drag starts where nothing covers this one.
    if (!gametest::OnTop(game, gametest::ScreenAt(cat->GetCenterPosition()), *cat->game_object())) {
      CloseNewCreaturePopups();
      game.Seconds(0.5);
      continue;
    }
    // Script times are absolute, so the drag is set 0.02 seconds after the present time.
    game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " +
                    gametest::ScriptPoint(gametest::ScreenAt(cat->GetCenterPosition())) + " " +
                    gametest::ScriptPoint(gametest::ScreenAt(portal->transform()->position())) + " 0.4\n");
    through = game.RunUntil([&] { return RaptorsOfLevel0() == before + 1; }, 90);
  }
  ASSERT_TRUE(through);
  EXPECT_EQ(Raptors().GetAmountOfFirstCreatures(), first + 1);
  EXPECT_EQ(Planet().PlanetResourceData->GetCountCreaturesById(7), saved - 1) << "it left the main board";
  // The newcomer is the last record in the raptors' list: level 7 went in and id 0 came out.
  const auto& brought = Raptors().GetCreatures()->back();
  EXPECT_EQ(brought->Id, 0);
  EXPECT_TRUE(CatsLifeZone::IsPointInZone({brought->Position.x, brought->Position.y}));
  EXPECT_EQ(brought->Position.z, 0);
}

TEST_F(PortalTest, OnlyALevelSevenLetGoWithinTheSquareRootOfTwoGoesThrough) {
  GoToRegion(1);
  Portal* portal = ThePortal();
  ASSERT_TRUE(portal->IsShown());
  const engine::Vector3 centre{0, 0, 0};
  // With the portal at the origin, a drop position is also its offset from the portal.
  portal->transform()->set_position(centre);
  // The limit is inclusive and measured in x and y: 1 + 1 = 2 is taken, 1 + 1.00499 squared, about
  // 2.01, is not. The last case also gives 2, its z of 5 being ignored.
  const struct {
    const char* name;
    int level;
    engine::Vector3 at;
    bool taken;
  } cases[] = {
      {"squared distance 2", 7, {1, 1, 0}, true},
      {"squared distance 2.01", 7, {1, 1.00499f, 0}, false},
      {"level 6 on the portal", 6, {0, 0.2f, 0}, false},
      {"another height does not count", 7, {-1, 1, 5}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cat* cat = CreatureAt(c.level, {0.5f, 0.5f, 0});
    // Counted anew for each case, because creatures taken earlier stay in the raptors' world.
    const int before = RaptorsOfLevel0();
    cat->transform()->set_position(c.at);
    portal->CheckMergeWithTeleport(*cat->game_object());
    EXPECT_EQ(RaptorsOfLevel0(), before + (c.taken ? 1 : 0));
    game.Seconds(0.6);
  }
}

TEST_F(PortalTest, With128FirstCreaturesThePortalStaysHiddenAndItHidesWhenTheRegionChanges) {
  GoToRegion(1);
  Portal* portal = ThePortal();
  ASSERT_TRUE(portal->IsShown());
  GuiController::Instance()->StartChangeRegion(0);
  game.Seconds(0.8);
  EXPECT_FALSE(portal->IsShown());
  // Raises the counter alone, without adding creatures, so the return to region 1 meets the limit.
  while (Raptors().GetAmountOfFirstCreatures() < EventDataWrapper::MaxAmountOfFirstCreatures)
    Raptors().AddAmountOfFirstCreatures();
  GuiController::Instance()->StartChangeRegion(1);
  game.Seconds(0.8);
  ASSERT_EQ(Planet().GetIdCurrentRegion(), 1);
  EXPECT_FALSE(portal->IsShown());
}

TEST_F(PortalTest, NoPortalWhileTheRaptorSeasonDoesNotRun) {
  TimeController::Instance().HardSetSyncTime(1566086400);
  auto manager = std::make_shared<SeasonManager>(TypeGameEvent::WorldOfRaptors);
  manager->OnLoaded({WWWLoaderResultStatus::Success, "S0,1.7.2019,1.8.2019"});
  // Registers a manager whose season is already over at the clock's new time, which the next
  // assertion confirms before Create is tried.
  GameEventSystem::GetSeasonManagersController().AddSeasonManager(TypeGameEvent::WorldOfRaptors, manager, "");
  ASSERT_FALSE(GameEventSystem::IsGameEventInProgress(TypeGameEvent::WorldOfRaptors));
  EXPECT_EQ(Portal::Create(TypeGameEvent::WorldOfRaptors), nullptr);
  game.Step();
  // The portal made at the game's start still exists, so the count must stay at one and not drop
  // to zero.
  int portals = 0;
  for (engine::GameObject* root : engine::World::instance().roots())
    portals += root->get_component<Portal>() != nullptr;
  EXPECT_EQ(portals, 1) << "only the one of the start";
}

}  // namespace
