// While a world is open, the main board behind it shows nothing: its creatures' coin pop-ups stay out of sight.
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldBoardOnScreen.h"
#include "board/MoneyObjectsPool.h"
#include "engine/scene2d/TextMesh.h"
#include "support/KeepShot.h"

namespace {

using namespace worldboard;

class WorldCoversTheBoard : public WorldBoardTest {
 protected:
  // The main board's "+N" texts drawn now.
  static int ShownCoinTexts() {
    MoneyObjectsPool* pool = MoneyObjectsPool::Current();
    if (!pool) return 0;
    int shown = 0;
    for (engine::TextMesh* text : pool->game_object()->get_components_in_children<engine::TextMesh>(true))
      if (text->is_active_and_enabled() && text->text().starts_with("+")) ++shown;
    return shown;
  }
};

TEST_F(WorldCoversTheBoard, TheMainBoardsCoinPopUpsRiseUnseenWhileTheWorldIsOpen) {
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 5; ++id) progress.AddNewCreatureInRegion(0, id);
  gametest::Place({{4, 0.2f, 0.3f}, {4, 0.5f, 0.5f}, {4, 0.8f, 0.3f}});
  ASSERT_TRUE(game.RunUntil([] { return ShownCoinTexts() > 0; }, 600)) << "the board earns with pop-ups";
  OpenAsPlayer<Raptors>();
  MoneyObjectsPool* pool = MoneyObjectsPool::Current();
  ASSERT_NE(pool, nullptr);
  int rising = 0;
  for (int frame = 0; frame < 600; ++frame) {
    game.Step();
    rising = std::max(rising, pool->ShownCoins());
    ASSERT_EQ(ShownCoinTexts(), 0) << "a pop-up over the world at frame " << frame;
  }
  EXPECT_GT(rising, 0) << "the board went on earning behind the world";
  gametest::KeepShot(game.Screenshot(), "world-over-board-coins.png");

  // Out of the world, the board's pop-ups are drawn again.
  ASSERT_TRUE(game.Click(game.Find("CloseButton")));
  EXPECT_TRUE(game.RunUntil([pool] { return pool->game_object()->active_in_hierarchy(); }, 300));
}

}  // namespace
