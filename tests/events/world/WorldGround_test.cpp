#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "WorldBoardOnScreen.h"
#include "WorldOnScreen.h"
#include "board/CatsLifeZone.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "events/framework/WorldRows.h"
#include "support/KeepShot.h"

// The worlds' eggs and creatures on their ground, as a player who opened a world sees them.
namespace {

using namespace worldboard;

// The ground of the worlds' picture ends at its horizon, about 250 px up the 960 of the screen.
constexpr float kHorizonPixels = 250;

// The lowest point of a board object's touch circle, on screen: where it stands.
float FeetOnScreen(engine::GameObject& object) {
  auto* collider = object.get_component<engine::Collider2D>();
  const engine::Rect box = collider ? collider->world_bounds() : engine::Rect{};
  return ScreenAt({box.x + box.width / 2, box.y, 0}).y;
}

// The top of what a board object draws, on screen.
float TopOnScreen(engine::GameObject& object) {
  float top = 0;
  for (auto* sprite : object.get_components_in_children<engine::SpriteRenderer>()) {
    engine::Rect box;
    if (sprite->world_bounds(box)) top = std::max(top, ScreenAt({box.x, box.y_max(), 0}).y);
  }
  return top;
}

class WorldGround : public WorldBoardTest {
 protected:
  // Every world's season running, so that each can be joined.
  static constexpr const char* Running = "s0,1.1.2020,31.12.2030";
  WorldGround()
      : WorldBoardTest(
            {.schedules = {
                 {"WorldOfRaptors", Running}, {"BugsWorld", Running}, {"Ocean", Running}, {"Avian", Running}}}) {}

  engine::GameObject* Hud(TypeGameEvent type, const std::string& part) {
    return game.Find(std::string(WorldRows::Of(type)->ControllerName) + "/Canvas/Hud/" + part);
  }
  // Every egg and creature shown stands between the screen's bottom and the horizon, under the HUD's egg button.
  void ExpectAllOnTheGround(TypeGameEvent type, const std::string& when) {
    SCOPED_TRACE(when);
    engine::GameObject* button = Hud(type, "EggButton");
    ASSERT_NE(button, nullptr);
    const float under = GameDriver::ScreenRect(*button).y;
    for (Egg* egg : Pool(type).GetAllEggs()) {
      const float feet = FeetOnScreen(*egg->game_object());
      EXPECT_GE(feet, 0) << "an egg";
      EXPECT_LE(feet, kHorizonPixels) << "an egg";
    }
    for (Creature* creature : Pool(type).GetAllCreatures()) {
      const float feet = FeetOnScreen(*creature->game_object());
      EXPECT_GE(feet, 0) << "a creature of level " << creature->GetId();
      EXPECT_LE(feet, kHorizonPixels) << "a creature of level " << creature->GetId();
      EXPECT_LE(TopOnScreen(*creature->game_object()), under) << "a creature of level " << creature->GetId();
      const engine::Rect box = creature->game_object()->get_component<engine::Collider2D>()->world_bounds();
      EXPECT_GE(ScreenAt({box.x, box.y, 0}).x, 0) << "a creature of level " << creature->GetId() << " whole";
      EXPECT_LE(ScreenAt({box.x_max(), box.y, 0}).x, engine::Display::screen_size().x)
          << "a creature of level " << creature->GetId() << " whole";
    }
  }

  // Joined by clicks, its eggs hatched by taps, a full board walks for a while and stays on the ground; a creature
  // dragged up into the sky comes down onto it; closed, the main board's area is the board again.
  template <TypeGameEvent W>
  void PlayOnTheGround(const char* name) {
    SCOPED_TRACE(name);
    CatsLifeZone* mainZone = CatsLifeZone::Current();
    ASSERT_NO_FATAL_FAILURE(OpenAsPlayer<W>());
    EXPECT_NE(CatsLifeZone::Current(), mainZone) << "the world's ground is the board";
    ASSERT_EQ(Pool(W).GetAllEggs().size(), 2u);
    ExpectAllOnTheGround(W, "joined");
    for (Egg* egg : Pool(W).GetAllEggs()) ASSERT_TRUE(TapEgg(*egg));
    AnswerNewLevels();
    ASSERT_EQ(Pool(W).GetAllCreatures().size(), 2u);
    for (int level = 1; level < 7; ++level) Board(W).SpawnCreature(Board(W).CreateCreature(level, std::nullopt), false);
    for (int i = 0; i < 4; ++i) Board(W).CreateEgg();
    AnswerNewLevels();
    for (int second = 0; second < 12; ++second) {
      game.Seconds(1);
      ExpectAllOnTheGround(W, "walking, second " + std::to_string(second));
    }
    // The world's offers that came meanwhile, out of the way.
    worldscreen::CloseAll(game);
    // The offer tabs slide back in once the popups are gone: the picture shows them whole.
    game.Seconds(2);
    gametest::KeepShot(game.Screenshot(), (std::string("world-ground-") + name + ".png").c_str());

    Creature* lifted = OfLevel(6, W).front();
    const engine::Vector2 from = ScreenAt(lifted->GetCenterPosition());
    game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " + gametest::ScriptPoint(from) + " " +
                    gametest::ScriptPoint({from.x, 700}) + " 0.4\n");
    game.Seconds(1);
    EXPECT_LE(FeetOnScreen(*lifted->game_object()), kHorizonPixels) << "dragged into the sky, it stays on the ground";

    ASSERT_TRUE(game.Click(Hud(W, "CloseButton")));
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen(W); }, 600));
    EXPECT_EQ(CatsLifeZone::Current(), mainZone) << "the main board has its area back";
    game.Seconds(2);
  }
};

TEST_F(WorldGround, EggsAndCreaturesStandAndWalkOnTheGroundOfEveryWorld) {
  ASSERT_NE(CatsLifeZone::Current(), nullptr);
  PlayOnTheGround<Raptors>("raptors");
  PlayOnTheGround<Bugs>("bugs");
  PlayOnTheGround<worldtypes::Ocean>("ocean");
  PlayOnTheGround<worldtypes::Avian>("avian");

  // An egg a save left in the sky (an older build stood them there) lies on the ground once the world opens again.
  std::vector<WorldEggItem>& eggs = *World().GetEggs();
  ASSERT_FALSE(eggs.empty());
  eggs.front().Position = std::make_shared<MyVector3>(0.5f, 1.0f, 0.f);
  OpenMap();
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors));
  ExpectAllOnTheGround(Raptors, "opened again");
  // The record follows: it is where its egg now lies, on the ground.
  Egg* shown = nullptr;
  for (Egg* egg : Pool().GetAllEggs())
    if (egg->GetIndex() == eggs.front().Index) shown = egg;
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(eggs.front().Position->x, shown->transform()->local_position().x, 1e-4f) << "the record follows";
  EXPECT_NEAR(eggs.front().Position->y, shown->transform()->local_position().y, 1e-4f) << "the record follows";
  EXPECT_LE(FeetOnScreen(*shown->game_object()), kHorizonPixels);
}

}  // namespace
