#include <gtest/gtest.h>

#include <string>

#include "WorldBoardOnScreen.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "events/planets/GameEventPlanet.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/widgets/MainMenuButton.h"
#include "planets/GameEventPlanetsZone.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "screens/menu/MainMenuButtonsController.h"
#include "support/KeepShot.h"

// The whole way into an event world and back as a player takes it, every step a click or a drag at a screen point:
// the main board's map button, the world's planet, the join question, the art's download, the eggs, a merge, an
// egg bought with the HUD's button and the way back to the map.
namespace {

using namespace worldboard;

class EventWorldPlayerPathTest : public WorldBoardTest {
 protected:
  // A player far enough on the first planet for the map: three regions, the third one on screen.
  void ReachTheMap() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets->GetCurrentPlanet();
    PlanetProgressDataWrapper& progress = *planet.PlanetProgressData;
    for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
      progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
    // Through the regions as the player went: the button is seen in the second, unlocked in the third.
    for (int region : {1, 2}) {
      planet.SetIdCurrentRegion(region);
      GuiController::Instance()->Refresh(false);
      game.Step();
    }
  }
  MainMenuButton* MapButton() {
    auto* menu = GuiController::Instance()->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>();
    return menu ? menu->GetSpaceMapButton() : nullptr;
  }
  engine::GameObject* PlanetOnMap(TypeGameEvent type) {
    for (IGameEventPlanet* planet : Map().gameEventPlanetsZone->GetPlanets())
      if (planet->GetTypeGameEvent() == static_cast<int>(type))
        if (auto* shown = dynamic_cast<GameEventPlanet*>(planet))
          if (engine::Transform* picture = shown->transform()->find("Planet")) return picture->game_object();
    return nullptr;
  }
  // A screen point in the input script's reference screen.
  static engine::Vector2 Reference(engine::Vector2 screen) {
    const engine::Vector2 size = GameDriver::ScreenSize();
    return {screen.x * engine::InputScript::kReferenceSize.x / size.x,
            screen.y * engine::InputScript::kReferenceSize.y / size.y};
  }
  // Whether the whole control lies on the screen.
  static bool OnScreen(engine::GameObject& control) {
    const engine::Rect r = GameDriver::ScreenRect(control);
    const engine::Vector2 screen = GameDriver::ScreenSize();
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
  }
  // Drags the map until the control is on screen, as a player looks for it; false when it never comes.
  bool DragMapTo(engine::GameObject& control) {
    const engine::Vector2 centre = GameDriver::ScreenSize() * 0.5f;
    for (int attempt = 0; attempt < 8 && !OnScreen(control); ++attempt) {
      engine::Vector2 move = centre - GameDriver::CentreOf(control);
      const float most = 300;
      if (move.x > most) move.x = most;
      if (move.x < -most) move.x = -most;
      if (move.y > most) move.y = most;
      if (move.y < -most) move.y = -most;
      const engine::Vector2 from = centre - move * 0.5f;
      game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " + gametest::ScriptPoint(Reference(from)) +
                      " " + gametest::ScriptPoint(Reference(from + move)) + " 0.5\n");
      game.Seconds(1.5);
    }
    return OnScreen(control);
  }
  engine::GameObject* Hud(const std::string& path) {
    return game.Find("WorldOfRaptorsEventController/Canvas/Hud/" + path);
  }
};

TEST_F(EventWorldPlayerPathTest, FromTheMainBoardIntoTheRaptorWorldAndBackByClicks) {
  ReachTheMap();
  MainMenuButton* mapButton = MapButton();
  ASSERT_NE(mapButton, nullptr);
  ASSERT_TRUE(mapButton->game_object()->active_in_hierarchy()) << "the map button shows with three regions";
  ASSERT_TRUE(game.Click(mapButton->game_object()));
  ASSERT_TRUE(game.RunUntil([] { return !Map().IsBlocked() && !Map().IsClosed(); }, 300));
  game.Seconds(1);
  DismissInvitations();

  engine::GameObject* planet = PlanetOnMap(Raptors);
  ASSERT_NE(planet, nullptr);
  ASSERT_TRUE(DragMapTo(*planet)) << "the world's planet comes into view";
  gametest::KeepShot(game.Screenshot(), "event-path-map.png");
  ASSERT_TRUE(game.Click(planet));
  ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr) << "a season not joined yet asks first";
  ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
  EXPECT_TRUE(game.RunUntil([&] { return game.Popup<DownloadingAssetsPopup>() != nullptr || IsOpen(); }, 60));
  ASSERT_TRUE(WaitOpened(Raptors));
  game.Seconds(1);
  DismissInvitations();

  EventDataWrapper& world = World();
  ASSERT_NE(world.GetUnrewardedSeason(), nullptr);
  EXPECT_EQ(world.GetUnrewardedSeason()->Rank, -1) << "joined, not rewarded";
  ASSERT_NE(EventAssetsDB::Current(), nullptr) << "the art came from the content host";
  ASSERT_EQ(Pool().GetAllEggs().size(), 2u);
  EXPECT_EQ(world.Amber(), 2000);
  gametest::KeepShot(game.Screenshot(), "event-path-world.png");

  // An egg tapped hatches; the other too, and the two equal creatures merge by a drag.
  Egg* first = Pool().GetAllEggs()[0];
  ASSERT_TRUE(TapEgg(*first));
  AnswerNewLevels();
  EXPECT_EQ(OfLevel(0).size(), 1u);
  EXPECT_EQ(Pool().GetAllEggs().size(), 1u);
  ASSERT_TRUE(TapEgg(*Pool().GetAllEggs()[0]));
  AnswerNewLevels();
  std::vector<Creature*> pair = OfLevel(0);
  ASSERT_EQ(pair.size(), 2u);
  ASSERT_TRUE(DragMerge(*pair[0], *pair[1]));
  AnswerNewLevels();
  ASSERT_EQ(OfLevel(1).size(), 1u);
  ASSERT_EQ(world.GetCreatures()->size(), 1u);
  EXPECT_EQ(world.GetCreatures()->front()->Id, 1);

  // The new levels paid enough for the first egg: the HUD's egg button buys it.
  const double price = 3000;
  ASSERT_GE(world.Amber(), price);
  const double amber = world.Amber();
  ASSERT_TRUE(game.Click(Hud("EggButton/Egg")));
  game.Frames(2);
  EXPECT_EQ(world.AmountOfBoughtEggs(), 1);
  EXPECT_EQ(world.GetEggs()->size(), 1u);
  EXPECT_LT(world.Amber(), amber - price + 10) << "the price taken, a tick or two earned meanwhile";
  game.Seconds(0.5);
  EXPECT_EQ(Pool().GetAllEggs().size(), 1u) << "the bought egg slid onto the board";
  gametest::KeepShot(game.Screenshot(), "event-path-bought.png");

  // Back to the map.
  ASSERT_TRUE(game.Click(Hud("CloseButton")));
  game.Seconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Map().IsClosed()) << "on the map";
  EXPECT_EQ(world.GetEggs()->size(), 1u);
  EXPECT_EQ(world.GetCreatures()->size(), 1u);
}

}  // namespace
