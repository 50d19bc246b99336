// Frames of the real game drawn headless, as a --screenshot run draws them: the board at start, a region filled
// through merges and a popup are drawn pictures (not a blank frame), and a creature lower on the board covers a
// higher one.
//
// With GLIMMORA_SHOTS_DIR set, the frames are also written there as PNGs (scripts/screenshots.sh makes the
// README's pictures this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/CreateGameItemsLogic.h"
#include "board/GameController.h"
#include "core/planets/RegionItems.h"
#include "economy/UpgradeCreaturePopup.h"
#include "economy/sinks/VAChestGameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sdl/SdlImageCodec.h"
#include "kit/popups/QuitPopup.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// A frame that shows drawn art: many colours, none of which fills most of the screen.
void ExpectDrawn(const engine::Image& shot, const char* what) {
  ASSERT_EQ(shot.width(), 540) << what;
  ASSERT_EQ(shot.height(), 960) << what;
  std::map<int, int> bins;  // colours to 5 bits a channel
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) {
      const engine::Color c = shot.get_color(x, y);
      ++bins[(int(c.r * 31) << 10) | (int(c.g * 31) << 5) | int(c.b * 31)];
    }
  int largest = 0;
  for (const auto& [colour, n] : bins) largest = std::max(largest, n);
  const int samples = (shot.width() / 2) * (shot.height() / 2);
  EXPECT_GT(bins.size(), 200u) << what << ": a frame of a few flat colours";
  EXPECT_LT(largest, samples / 2) << what << ": one colour covers half the frame";
}

bool Same(engine::Color a, engine::Color b) {
  constexpr float kTolerance = 3.f / 255;
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

using gametest::DismissNewCreatures;
using gametest::Place;

class BoardScreenshots : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.StartGame()); }
  GameDriver game;
};

TEST_F(BoardScreenshots, TheBoardAtStartIsDrawn) {
  game.Seconds(2);
  const engine::Image shot = game.Screenshot();
  ExpectDrawn(shot, "the board at start");
  gametest::KeepShot(shot, "board-start.png");
}

TEST_F(BoardScreenshots, AFullRegionReachedByMergesAndAPopupOverItAreDrawn) {
  // Eight creatures stand alone and four pairs are dragged together, as a player merges, into the next levels. The
  // reward chest stays away: a tap on it would open its offer.
  if (VAChestGameObject* chest = VAChestGameObject::Instance()) chest->game_object()->set_active(false);
  const std::vector<Cat*> cats = Place({{5, 0.15f, 0.92f},
                                        {4, 0.85f, 0.92f},
                                        {3, 0.5f, 0.8f},
                                        {2, 0.1f, 0.5f},
                                        {1, 0.9f, 0.5f},
                                        {0, 0.5f, 0.45f},
                                        {1, 0.15f, 0.05f},
                                        {3, 0.85f, 0.05f},
                                        {4, 0.25f, 0.7f},
                                        {4, 0.4f, 0.62f},
                                        {3, 0.6f, 0.62f},
                                        {3, 0.75f, 0.7f},
                                        {2, 0.25f, 0.3f},
                                        {2, 0.4f, 0.2f},
                                        {1, 0.6f, 0.2f},
                                        {1, 0.75f, 0.3f}});
  ASSERT_EQ(std::count(cats.begin(), cats.end(), nullptr), 0);
  DismissNewCreatures(game);
  for (std::size_t pair = 8; pair < cats.size(); pair += 2) {
    ASSERT_TRUE(gametest::DragMerge(game, *cats[pair], *cats[pair + 1])) << "pair " << pair;
    DismissNewCreatures(game);
  }
  CatController& board = *GameController::Instance()->catController;
  EXPECT_EQ(board.CountMergedCats(), 4);
  // The room the merges made fills with capsules as they land, each tapped open where a tap reaches it: at its
  // centre, or at an edge that shows past a creature or the interface.
  const auto tapPoint = [this]() -> std::optional<engine::Vector2> {
    for (Capsule* capsule : GameController::Instance()->capsuleController->GetActiveCapsules()) {
      if (capsule->IsBlocked()) continue;
      const engine::Vector2 centre = gametest::OnScreen(*capsule->transform());
      for (engine::Vector2 offset : {engine::Vector2{0, 0}, {-20, 0}, {20, 0}, {0, -20}, {0, 20}})
        if (gametest::OnTop(game, centre + offset, *capsule->game_object())) return centre + offset;
    }
    return std::nullopt;
  };
  for (int i = 0; i < 16 && (RegionItems::Count(0, -1) < 16 || tapPoint()); ++i) {
    ASSERT_TRUE(game.RunUntil([&] { return tapPoint().has_value(); }, 60 * 30)) << "capsule " << i;
    game.ClickAt(*tapPoint());
    DismissNewCreatures(game);
  }
  EXPECT_EQ(RegionItems::Count(0, -1), 16) << "region 0 is full";
  EXPECT_GT(board.GetActiveCats().size(), 12u) << "creatures came out of capsules after the merges";
  game.Seconds(2);
  const engine::Image full = game.Screenshot();
  ExpectDrawn(full, "a full region");
  gametest::KeepShot(full, "board-full.png");

  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.6);
  ASSERT_TRUE(game.Popup<QuitPopup>());
  const engine::Image popup = game.Screenshot();
  ExpectDrawn(popup, "a popup over the board");
  gametest::KeepShot(popup, "popup.png");
}

TEST_F(BoardScreenshots, ACreatureLowerOnTheBoardCoversAHigherOne) {
  // Two creatures overlap, the smaller one a little lower: it is drawn in front.
  const std::vector<Cat*> cats = Place({{5, 0.5f, 0.5f}, {2, 0.52f, 0.465f}});
  ASSERT_EQ(std::count(cats.begin(), cats.end(), nullptr), 0);
  std::vector<engine::Vector3> placed;
  for (Cat* cat : cats) placed.push_back(cat->transform()->local_position());
  DismissNewCreatures(game);
  // Both stand still where they were put.
  for (std::size_t i = 0; i < cats.size(); ++i) {
    cats[i]->SetNewCatAI(TypeAI::PassiveBehaviour);
    cats[i]->transform()->set_local_position(placed[i]);
  }
  engine::GameObject& higher = *cats[0]->game_object();
  engine::GameObject& lower = *cats[1]->game_object();
  game.Seconds(1);
  const engine::Image both = game.Screenshot();
  higher.set_active(false);
  const engine::Image onlyLower = game.Screenshot();
  lower.set_active(false);
  const engine::Image neither = game.Screenshot();
  higher.set_active(true);
  const engine::Image onlyHigher = game.Screenshot();
  lower.set_active(true);

  int overlap = 0, lowerShows = 0, higherHidden = 0;
  for (int y = 0; y < both.height(); ++y)
    for (int x = 0; x < both.width(); ++x) {
      const engine::Color empty = neither.get_color(x, y);
      if (Same(onlyLower.get_color(x, y), empty) || Same(onlyHigher.get_color(x, y), empty)) continue;
      ++overlap;  // both creatures draw here
      lowerShows += Same(both.get_color(x, y), onlyLower.get_color(x, y));
      higherHidden += !Same(both.get_color(x, y), onlyHigher.get_color(x, y));
    }
  ASSERT_GT(overlap, 300) << "the creatures overlap on screen";
  // Edges of the lower one are see-through, so they blend with what is behind them.
  EXPECT_GT(lowerShows, overlap * 85 / 100) << "where they overlap, the lower creature is what shows";
  EXPECT_GT(higherHidden, overlap * 85 / 100) << "and the higher one is covered";
}

}  // namespace
