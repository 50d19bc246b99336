// The board as a player plays it: the real scenes, clicks on the screen through the input path.
#include <gtest/gtest.h>

#include <string>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

using gametest::LandedCapsule;
using gametest::OnScreen;

int SavedCreatures() {
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  if (!save || save->PlanetsData.PlanetsList.empty() || !save->PlanetsData.PlanetsList[0]) return -1;
  return static_cast<int>(save->PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.size());
}

TEST(BoardClicks, AScriptedTapOnACapsuleBurstsItIntoACreatureThatIsSaved) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 15)) << "a capsule comes on its timer";
  Capsule* capsule = LandedCapsule();
  const engine::Vector2 at = OnScreen(*capsule->transform());
  ASSERT_EQ(GameDriver::ScreenSize().x, 540.f) << "headless, screen pixels are the script's reference points";
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.1) + " tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
  ASSERT_TRUE(game.RunUntil(
      [] { return !PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures.empty(); }, 60));
  EXPECT_FALSE(capsule->game_object()->active_self()) << "the capsule burst";
  ASSERT_EQ(GameController::Instance()->catController->GetActiveCats().size(), 1u);
  // The autosaver writes every 3 s.
  game.Seconds(3.5);
  EXPECT_EQ(SavedCreatures(), 1);
}

TEST(BoardClicks, ACreatureDraggedAcrossTheBoardStaysOnItAndKeepsWhereItWasPutDown) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 15));
  game.ClickAt(OnScreen(*LandedCapsule()->transform()));
  ASSERT_EQ(GameController::Instance()->catController->GetActiveCats().size(), 1u);
  Cat* cat = GameController::Instance()->catController->GetActiveCats()[0];
  const engine::Vector2 from = OnScreen(*cat->transform());
  // Far past the board's left edge and above its top.
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.1) + " drag " + std::to_string(from.x) + " " + std::to_string(from.y) +
                  " 5 950 0.5\n");
  game.Seconds(1);
  const engine::Vector3 put = cat->transform()->local_position();
  const engine::Vector2 left = OnScreen(*cat->transform());
  EXPECT_GE(left.x, 0.f) << "the creature stays on the board";
  EXPECT_LE(left.y, 960.f * 0.8f);
  ASSERT_TRUE(cat->GetCreatureItem()->Position);
  EXPECT_EQ(*cat->GetCreatureItem()->Position, MyVector3(put));
}

}  // namespace
