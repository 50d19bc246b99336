// While a world is open, the main board behind it shows and sounds nothing: its creatures' coin pop-ups stay out of
// sight and its merges and diamonds are not heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "WorldBoardOnScreen.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "board/MoneyObjectsPool.h"
#include "core/data/CreatureItem.h"
#include "core/data/PlayerStatisticData.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene2d/TextMesh.h"
#include "screens/hud/MagnetController.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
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

  // The clips the sound sources play, frame by frame, over that many seconds of play.
  std::set<std::string> HeardOver(double seconds) {
    std::set<std::string> heard;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      game.Step();
      for (const auto& source : SoundController::Current().Sources2D())
        if (source && source->is_playing() && source->clip()) heard.insert(source->clip()->name());
    }
    return heard;
  }
  // The main board's merge, new-creature and diamond sounds among them.
  static std::set<std::string> OfTheBoard(const std::set<std::string>& heard) {
    std::set<std::string> board;
    for (const char* sound : {"sounds/merge", "sounds/magnet_merge", "sounds/diamond"})
      if (heard.contains(sound)) board.insert(sound);
    return board;
  }
  static void BuyTheMagnet() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets->GetCurrentPlanet();
    planet.PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Magnet)->SetAsBought();
    MagnetController::Refresh(false);
  }
  static int MagnetMerges() { return PlayerData::DataStatistic->GetData().ValueOfMagnetMerges; }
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

// The board goes on merging behind the world, unheard: the magnet's pair, the new creature it makes and a diamond
// it brings. On the board the same merge is heard, so the check hears what plays.
TEST_F(WorldCoversTheBoard, NothingOfTheMainBoardSoundsWhileTheWorldIsOpen) {
  ASSERT_NE(MagnetController::Instance(), nullptr);
  gametest::Place({{2, 0.3f, 0.4f}, {2, 0.7f, 0.4f}});
  BuyTheMagnet();
  const std::set<std::string> onTheBoard = HeardOver(3);
  ASSERT_EQ(MagnetMerges(), 1);
  EXPECT_TRUE(onTheBoard.contains("sounds/magnet_merge")) << "heard on the board";
  gametest::DismissNewCreatures(game);

  OpenAsPlayer<Raptors>();
  SoundController::Stop();
  // Creatures the board has made already, so no new-creature popup comes.
  gametest::Place({{2, 0.3f, 0.4f}, {2, 0.7f, 0.4f}});
  auto item = std::make_shared<CreatureItem>(2, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f));
  // As a merge shows its creature: with its sound and a diamond.
  GameController::Instance()->catController->ShowCreature(item, true, true);
  const std::set<std::string> inTheWorld = HeardOver(65);
  EXPECT_EQ(MagnetMerges(), 2) << "the magnet merged behind the world";
  EXPECT_EQ(OfTheBoard(inTheWorld), std::set<std::string>{});
}

// A creature the board finds behind the world (the magnet merges there) is neither shown nor heard there: its
// popup comes once the player has left the world.
TEST_F(WorldCoversTheBoard, ANewCreatureFoundBehindTheWorldIsPresentedOnceTheWorldCloses) {
  OpenAsPlayer<Raptors>();
  SoundController::Stop();
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  const int found = progress.GetNumberOpenedCreatures();
  auto item = std::make_shared<CreatureItem>(found, 0, std::make_shared<MyVector3>(0.f, 0.f, 0.f));
  GameController::Instance()->catController->ShowCreature(item, true, false);
  ASSERT_EQ(progress.GetNumberOpenedCreatures(), found + 1) << "found on the board";
  const std::set<std::string> heard = HeardOver(3);
  EXPECT_EQ(game.Popup<NewCreatureIsOpenedPopup>(), nullptr) << "nothing of the board over the world";
  EXPECT_FALSE(heard.contains("sounds/new_creature"));

  ASSERT_TRUE(game.Click(game.Find("CloseButton")));
  EXPECT_TRUE(game.RunUntil([&] { return game.Popup<NewCreatureIsOpenedPopup>() != nullptr; }, 300))
      << "presented once the world has closed";
}

}  // namespace
