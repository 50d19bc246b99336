// The board as a player plays it: the real scenes, clicks on the screen through the input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "kit/popups/NoRoomPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

using gametest::LandedCapsule;
using gametest::OnScreen;

// Reads the save back through SaveController instead of asking the live player data, so it counts
// what was really written. It returns -1 when there is no save, no planet or a null first planet,
// which keeps a failed read apart from a save holding 0 creatures.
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
  // Taken while the capsule is still on the board, because the script needs fixed numbers.
  const engine::Vector2 at = OnScreen(*capsule->transform());
  ASSERT_EQ(GameDriver::ScreenSize().x, 540.f) << "headless, screen pixels are the script's reference points";
  const double now = engine::Time::time();
  // A script line begins with an absolute engine time, hence the current time plus a 0.1 s lead.
  game.PlayScript(std::to_string(now + 0.1) + " tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
  ASSERT_TRUE(game.RunUntil(
      [] { return !PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures.empty(); }, 60));
  // The pointer is read after the burst, so this relies on the capsule's object being switched off
  // and not destroyed.
  EXPECT_FALSE(capsule->game_object()->active_self()) << "the capsule burst";
  ASSERT_EQ(GameController::Instance()->catController->GetActiveCats().size(), 1u);
  // The autosaver writes every 3 s.
  game.Seconds(3.5);
  // The wait above looked at the current planet, while this reads the first one in the saved list;
  // the two counts agree as long as the current planet is that first one.
  EXPECT_EQ(SavedCreatures(), 1);
}

TEST(BoardClicks, ACreatureDraggedAcrossTheBoardStaysOnItAndKeepsWhereItWasPutDown) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 15));
  game.ClickAt(OnScreen(*LandedCapsule()->transform()));
  // No wait in between: the creature has to exist by the time ClickAt returns.
  ASSERT_EQ(GameController::Instance()->catController->GetActiveCats().size(), 1u);
  Cat* cat = GameController::Instance()->catController->GetActiveCats()[0];
  const engine::Vector2 from = OnScreen(*cat->transform());
  // Far past the board's left edge and above its top.
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.1) + " drag " + std::to_string(from.x) + " " + std::to_string(from.y) +
                  " 5 950 0.5\n");
  // Long enough for the 0.1 s lead and the 0.5 s drag to be over before the position is read.
  game.Seconds(1);
  const engine::Vector3 put = cat->transform()->local_position();
  const engine::Vector2 left = OnScreen(*cat->transform());
  EXPECT_GE(left.x, 0.f) << "the creature stays on the board";
  // The drag ends at height 950, but the creature must rest no higher than 960 * 0.8 = 768, so
  // following the pointer all the way would fail here.
  EXPECT_LE(left.y, 960.f * 0.8f);
  ASSERT_TRUE(cat->GetSavesCreatureItem()->Position);
  // The saved position is in the creature's local space, so it is compared with local_position and
  // not with a screen point.
  EXPECT_EQ(*cat->GetSavesCreatureItem()->Position, MyVector3(put));
}

// Overload for a bare world point, such as a creature's centre, beside the gametest one that takes
// a transform. Depth is dropped.
engine::Vector2 OnScreen(engine::Vector3 world) {
  const engine::Vector3 p = engine::Camera::main()->world_to_screen(world);
  return {p.x, p.y};
}

// Like SavedCreatures, but counts one creature id. Null entries are skipped, and -1 still means
// that nothing could be read, so an expected 0 also proves the save was there.
int SavedCreaturesOf(int id) {
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  if (!save || save->PlanetsData.PlanetsList.empty() || !save->PlanetsData.PlanetsList[0]) return -1;
  int count = 0;
  for (const auto& c : save->PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures) count += c && c->Id == id;
  return count;
}

TEST(BoardClicks, ACreatureDraggedOntoAnEqualOneMergesIntoTheNextAndTheSaveHoldsIt) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  CatController& cats = *GameController::Instance()->catController;
  // Two capsules burst by taps give two first creatures.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 30)) << "capsule " << i;
    game.ClickAt(OnScreen(*LandedCapsule()->transform()));
  }
  ASSERT_EQ(cats.GetActiveCats().size(), 2u);
  // Starting from zero, a count of 1 below can only come from this drag.
  ASSERT_EQ(cats.CountMergedCats(), 0);
  Cat* moved = cats.GetActiveCats()[0];
  Cat* stays = cats.GetActiveCats()[1];
  const engine::Vector2 from = OnScreen(moved->GetCenterPosition());
  const engine::Vector2 to = OnScreen(stays->GetCenterPosition());
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.05) + " drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                  std::to_string(to.x) + " " + std::to_string(to.y) + " 0.3\n");
  ASSERT_TRUE(game.RunUntil([&] { return cats.CountMergedCats() == 1; }, 120)) << "dropped on its equal, it merges";
  ASSERT_EQ(cats.GetActiveCats().size(), 1u);
  // Two creatures of id 0 became one of id 1.
  EXPECT_EQ(cats.GetActiveCats()[0]->GetId(), 1);
  // The autosaver writes every 3 s.
  game.Seconds(3.5);
  EXPECT_EQ(SavedCreaturesOf(0), 0);
  EXPECT_EQ(SavedCreaturesOf(1), 1);
}

TEST(BoardClicks, ACreatureDraggedOntoAnEqualWhoseNextRegionIsFullOpensTheNoRoomPopupAndBothStay) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  CatController& cats = *GameController::Instance()->catController;
  // Creature 6 lives in region 1, which holds its 16 already.
  auto& field = PlayerData::DataPlanets->GetCurrentPlanet()->GetData().PlanetResourceData.Cretures;
  // These go into the planet's data only, with no Cat made for them, so the active cats counted at
  // the end are just the placed pair.
  for (int i = 0; i < 16; ++i)
    field.push_back(std::make_shared<CreatureItem>(6, 1, std::make_shared<MyVector3>(0.f, 0.f, 0.f)));
  // Two of creature 5 would merge into creature 6, whose region was filled above.
  const std::vector<Cat*> pair = gametest::Place({{5, 0.3f, 0.5f}, {5, 0.7f, 0.5f}});
  ASSERT_NE(pair[0], nullptr);
  ASSERT_NE(pair[1], nullptr);
  // Popups announcing the placed creatures have to be gone before the drag starts.
  gametest::DismissNewCreatures(game);
  ASSERT_EQ(game.Popup<NoRoomPopup>(), nullptr);
  const engine::Vector2 from = OnScreen(pair[0]->GetCenterPosition());
  const engine::Vector2 to = OnScreen(pair[1]->GetCenterPosition());
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.05) + " drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                  std::to_string(to.x) + " " + std::to_string(to.y) + " 0.3\n");
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<NoRoomPopup>() != nullptr; }, 120)) << "region 1 is full";
  // Gives a late merge time to show before checking that none happened.
  game.Seconds(1);
  EXPECT_EQ(cats.CountMergedCats(), 0);
  ASSERT_EQ(cats.GetActiveCats().size(), 2u);
  for (Cat* cat : cats.GetActiveCats()) EXPECT_EQ(cat->GetId(), 5);
}

}  // namespace
