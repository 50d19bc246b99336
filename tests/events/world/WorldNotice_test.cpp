/*
 * Shows the achievement strip over the open Raptors world and requires its screen rectangle to
 * miss those of the close button, the amber panel and the egg button.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldBoardOnScreen.h"
#include "platform/AchievementBanner.h"
#include "support/KeepShot.h"

// An achievement unlocked while a world is open: its notice leaves the world's counters and buttons readable.
namespace {

using namespace worldboard;

class WorldNotice : public WorldBoardTest {};

TEST_F(WorldNotice, AnAchievementNoticeLeavesAnOpenWorldsCountersAndButtonsClear) {
  OpenAsPlayer<Raptors>();
  platform::AchievementBanner::Show("Patience_1");
  // The strip is measured half a second after Show, while it is on screen.
  game.Seconds(0.5);
  engine::GameObject* strip = game.Find(std::string(platform::AchievementBanner::ObjectName) + "/Strip");
  ASSERT_NE(strip, nullptr);
  const engine::Rect notice = GameDriver::ScreenRect(*strip);
  for (const char* part : {"CloseButton", "Ambers", "EggButton"}) {
    engine::GameObject* control = game.Find(std::string("WorldOfRaptorsEventController/Canvas/Hud/") + part);
    ASSERT_NE(control, nullptr) << part;
    const engine::Rect r = GameDriver::ScreenRect(*control);
    // Edges may touch: a strip ending at y 200 and a control starting at 200 count as apart.
    const bool apart = r.x_max() <= notice.x || notice.x_max() <= r.x || r.y_max() <= notice.y || notice.y_max() <= r.y;
    EXPECT_TRUE(apart) << "the notice lies on " << part;
  }
  gametest::KeepShot(game.Screenshot(), "world-notice.png");
}

}  // namespace
