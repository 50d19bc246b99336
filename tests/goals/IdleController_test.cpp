// The idle watcher: 10 and then 25 s without a touch are recorded for the do-nothing achievement, a finger held
// still is activity, and once 25 s are recorded no later run watches.
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "goals/IdleController.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class IdleControllerTest : public ::testing::Test {
 protected:
  IdleControllerTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~IdleControllerTest() override { engine::Log::set_echo(true); }

  static IdleController* Watcher() {
    engine::GameObject* object = engine::GameObject::find("IdleController");
    return object ? object->get_component<IdleController>() : nullptr;
  }
  static int Recorded() { return PlayerData::DataAchievement->GetMaxIdleTime(); }

  GameDriver game;
};

TEST_F(IdleControllerTest, TenThenTwentyFiveSecondsOfNothingAreRecordedAndAHeldFingerIsActivity) {
  ASSERT_NE(Watcher(), nullptr);
  int notices = 0;
  PlayerData::DataAchievement->PlayerDidNothing.add(this, [&](int32_t) { ++notices; });
  // Tapping now and then keeps the player busy.
  for (int i = 0; i < 3; ++i) {
    game.Seconds(6);
    game.ClickAt(game.ToScreen({500, 480}));
  }
  EXPECT_EQ(Recorded(), 0);
  game.Seconds(10.5);
  EXPECT_EQ(Recorded(), 10);
  // A finger held still for half a minute is no idling.
  game.PointerDown(game.ToScreen({500, 480}));
  game.Seconds(30);
  EXPECT_EQ(Recorded(), 10);
  game.PointerUp(game.ToScreen({500, 480}));
  game.Seconds(20);
  EXPECT_EQ(Recorded(), 10);
  game.Seconds(5.5);
  EXPECT_EQ(Recorded(), 25);
  EXPECT_TRUE(Watcher()->IsDone());
  EXPECT_EQ(notices, 2) << "the repeated tens change nothing";
  PlayerData::DataAchievement->PlayerDidNothing.remove_all_of(this);

  // A later run with 25 s recorded does not watch.
  auto* later = engine::GameObject::create("LaterRun")->add_component<IdleController>();
  game.Frames(2);
  EXPECT_TRUE(later->IsDone());
}

}  // namespace
