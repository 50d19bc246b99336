#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/MutagenController.h"
#include "core/PlayerData.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "goals/QuestsButton.h"
#include "kit/widgets/PhysicsPreferredUIButton.h"
#include "screens/GuiController.h"
#include "screens/MainGameWindow.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

// The board is the player's to tap: wherever a capsule lands or a creature walks, no control of the interface
// stands over it.
namespace {

using gametest::GameDriver;

TEST(PlayArea, NoControlLiesWhereACapsuleLandsOrACreatureWalks) {
  engine::Log::set_echo(false);
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  // Every control the main screen shows by then: three region buttons, the menu, the quests button, the offer tab,
  // the capsule and mutagen indicators.
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  // And the mutagen's countdown, bought.
  PlayerData::DataPlanets->GetPlanet(0)
      ->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::Mutagen)
      ->SetAsBought();
  MutagenController::Refresh();
  GuiController* gui = GuiController::Instance();
  gui->EndChangeRegionEvent.invoke();
  gui->Refresh(false);
  TabButtonSpript& tab = *gui->GetMainGameWindow()->offerPurchaseTab;
  tab.HardSetState(tab.showedXPosition, true);
  game.Seconds(1);
  engine::GameObject* quests = game.Find("QuestsButton/View");
  ASSERT_NE(quests, nullptr);
  ASSERT_NE(game.Find("RegionButtons/Region2"), nullptr);

  // The whole board, every 20 pixels: a tap reaches the board or nothing, never a control (the offer tab hands its
  // taps over a creature to the creature).
  const engine::Vector3 low = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 high = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  const engine::Vector2 from = gametest::ScreenAt(low), to = gametest::ScreenAt(high);
  int covered = 0;
  std::string where;
  for (float x = from.x; x <= to.x; x += 20)
    for (float y = from.y; y <= to.y; y += 20) {
      engine::GameObject* hit = game.HitAt({x, y});
      if (!hit || !hit->get_component<engine::RectTransform>()) continue;
      if (hit->get_component_in_parent<PhysicsPreferredUIButton>()) continue;
      if (++covered <= 5)
        where += " " + hit->name() + " at (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
    }
  EXPECT_EQ(covered, 0) << "controls over the board:" << where;

  // Creatures at its edges and corners are what a tap there reaches, and a player's click counts on one.
  std::vector<gametest::Placed> spots;
  for (float across : {0.f, 0.5f, 1.f})
    for (float up : {0.f, 0.5f, 1.f}) spots.push_back({0, across, up});
  const std::vector<Cat*> cats = gametest::Place(spots);
  game.Frames(2);
  for (std::size_t i = 0; i < cats.size(); ++i) {
    SCOPED_TRACE("creature at " + std::to_string(spots[i].across) + ", " + std::to_string(spots[i].up));
    ASSERT_NE(cats[i], nullptr);
    EXPECT_TRUE(gametest::OnTop(game, gametest::OnScreen(*cats[i]->transform()), *cats[i]->game_object()));
  }
  // And none lies under a part of the interface, drawn over it (the offer tab slides off and hands its taps on).
  const engine::Vector2 screen = engine::Display::screen_size();
  std::vector<engine::GameObject*> roots;
  ASSERT_NE(game.Find("MutagenIndicator"), nullptr);
  for (const char* part : {"CapsuleIndicator", "MutagenIndicator", "QuestsButton", "RegionButtons/Region2"}) {
    engine::Transform* top = &game.Find(part)->transform();
    while (top->parent()) top = top->parent();
    if (std::find(roots.begin(), roots.end(), top->game_object()) == roots.end()) roots.push_back(top->game_object());
  }
  for (std::size_t i = 0; i < cats.size(); ++i) {
    const engine::Rect box = cats[i]->game_object()->get_component_in_children<engine::Collider2D>()->world_bounds();
    const engine::Vector2 low = gametest::ScreenAt({box.x, box.y, 0});
    const engine::Vector2 high = gametest::ScreenAt({box.x_max(), box.y_max(), 0});
    const engine::Rect body{low.x, low.y, high.x - low.x, high.y - low.y};
    for (engine::GameObject* root : roots)
      for (engine::Graphic* graphic : root->get_components_in_children<engine::Graphic>()) {
        if (!graphic->is_active_and_enabled() || graphic->color.a <= 0.05f) continue;
        if (graphic->transform()->is_child_of(tab.transform())) continue;
        const engine::Rect drawn = graphic->game_object()->get_component<engine::RectTransform>()->screen_rect();
        if (drawn.width >= screen.x * 0.9f && drawn.height >= screen.y * 0.5f) continue;  // a backdrop
        const bool apart =
            drawn.x_max() <= body.x || body.x_max() <= drawn.x || drawn.y_max() <= body.y || body.y_max() <= drawn.y;
        EXPECT_TRUE(apart) << "the creature at " << spots[i].across << ", " << spots[i].up << " lies under "
                           << gametest::LayoutCheck::PathOf(*graphic->game_object());
      }
  }

  int clicked = 0;
  cats[3]->CatClickEvent.add([&clicked] { ++clicked; });
  game.ClickAt(gametest::OnScreen(*cats[3]->transform()));  // the bottom middle, above the region buttons
  EXPECT_EQ(clicked, 1);
  gametest::KeepShot(game.Screenshot(), "play-area.png");
  engine::Log::set_echo(true);
}

}  // namespace
