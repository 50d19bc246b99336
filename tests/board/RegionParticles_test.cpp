// The light motes over a planet's first region, as a player finds them on the board.
#include <gtest/gtest.h>

#include <string>

#include "board/BackGroundChangerScript.h"
#include "board/RegionParticles.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "engine/core/Templates.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/ParticleEmitter.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Returns the emitter only when a player could see it. A missing changer, a region without motes
// and motes hidden through a parent all give null. The GUI has to exist, so call it after
// StartGame.
engine::ParticleEmitter* ShownMotes() {
  BackGroundChangerScript* changer = GuiController::Instance()->backGroundChangerScript.get();
  engine::GameObject* motes = changer ? changer->GetParticles() : nullptr;
  return motes && motes->active_in_hierarchy() ? motes->get_component<engine::ParticleEmitter>() : nullptr;
}

TEST(RegionParticlesRun, TheFirstRegionFloatsWithItsPlanetsMotesAndTheOthersDoNot) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  // Covers all planets, not just the current one: a named template has to be registered, and an
  // empty name means the planet has no motes.
  for (const PlanetData& planet : PlanetsDB::Current().Planets) {
    SCOPED_TRACE(planet.Id);
    if (!planet.ParticlesPrefab.empty()) {
      EXPECT_TRUE(engine::Templates::has(planet.ParticlesPrefab));
    }
  }
  engine::ParticleEmitter* motes = ShownMotes();
  ASSERT_NE(motes, nullptr) << "region 0 at the start";
  EXPECT_TRUE(motes->sprite.has_value());
  EXPECT_EQ(motes->start_color, RegionParticles::TintOf(PlayerData::DataPlanets->GetCurrentPlanet()->GetIdPlanet()));
  game.Seconds(1);
  ASSERT_GT(motes->particles().size(), 5u) << "never an empty sky, even at first";
  // Over the board the player sees.
  const engine::Camera& camera = *engine::Camera::main();
  int onScreen = 0;
  for (const auto& mote : motes->particles()) {
    // The motes live in world space, so they are projected to the screen; being near the board is
    // not enough to be seen.
    const engine::Vector3 at = camera.world_to_screen({mote.position.x, mote.position.y, 0});
    // Adds 1 for a mote within the screen on both axes and 0 otherwise.
    onScreen += at.x >= 0 && at.x <= GameDriver::ScreenSize().x && at.y >= 0 && at.y <= GameDriver::ScreenSize().y;
  }
  EXPECT_GT(onScreen, 5);
  gametest::KeepShot(game.Screenshot(), "region-0-motes.png");

  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  // Region 1 needs a creature and the showed status before the refreshed buttons can lead there.
  progress.AddNewCreatureInRegion(1, 6);
  progress.SetRegionStatusAsShowed(1);
  GuiController::Instance()->GetMainGameWindow()->RefreshRegionButtons();
  game.Seconds(0.5);
  // A popup left open could take the click meant for the region button.
  PopupSystem::Instance()->CloseAll();
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region1")));
  // Leaves time for the change of region to finish before looking.
  game.Seconds(2.5);
  EXPECT_EQ(ShownMotes(), nullptr) << "region 1 has none";
  ASSERT_TRUE(game.Click(game.Find("RegionButtons/Region0")));
  game.Seconds(2.5);
  // Comparing pointers shows that the motes were hidden and shown again, not created anew.
  EXPECT_EQ(ShownMotes(), motes) << "back in region 0, the same motes float again";
}

}  // namespace
