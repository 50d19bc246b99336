// The capsule timer as it fills, on the screens players have: its clock is drawn whole over the rising fill, the
// same at every fill, and the timer's texts read whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/GameController.h"
#include "board/IndicatorProgress.h"
#include "engine/ui/Image.h"
#include "kit/Localizator.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;

// Runs once for each window size, and each run starts a game of its own in a window of that size.
class CapsuleIndicatorScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  CapsuleIndicatorScreens()
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  ~CapsuleIndicatorScreens() override {
    // The language and the log echo are global and outlive the fixture. Resetting them here also
    // covers a test that stops early in the middle of the language loop.
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  GameDriver game;
};

TEST_P(CapsuleIndicatorScreens, TheClockStaysWholeOverTheRisingFill) {
  ASSERT_TRUE(game.StartGame());
  IndicatorProgress* indicator = GameController::Instance()->capsuleIndicator.get();
  ASSERT_NE(indicator, nullptr);
  engine::GameObject* clock = game.Find("CapsuleIndicator/Clock");
  engine::GameObject* fill = game.Find("CapsuleIndicator/Fill");
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(fill, nullptr);
  // Siblings are drawn in order, so the higher index ends up on top.
  EXPECT_GT(clock->transform().sibling_index(), fill->transform().sibling_index()) << "drawn over the fill";
  const engine::Rect holder = GameDriver::ScreenRect(*indicator->game_object());
  const engine::Rect face = GameDriver::ScreenRect(*clock);
  EXPECT_TRUE(face.x >= holder.x && face.x_max() <= holder.x_max() && face.y >= holder.y &&
              face.y_max() <= holder.y_max())
      << "inside the indicator";

  // The clock's face (its disc, well inside its outline) in two frames of one fill each.
  const auto faceAt = [&](float fillAmount, const std::string& shotName) {
    // The fill moves in steps from frame to frame, so this waits for at least the amount asked
    // for, not for an exact value.
    EXPECT_TRUE(game.RunUntil([&] { return indicator->filledCapsule->get_fill_amount() >= fillAmount; }, 60 * 60))
        << fillAmount;
    const engine::Image shot = game.Screenshot();
    gametest::KeepShot(shot, shotName.c_str());
    return shot;
  };
  const std::string size = std::to_string(static_cast<int>(GetParam().x));
  // The low frame has to come first, because the fill rises and would already be past 0.15 after
  // the high one.
  const engine::Image low = faceAt(0.15f, "capsule-timer-low-" + size + ".png");
  const engine::Image high = faceAt(0.8f, "capsule-timer-high-" + size + ".png");
  ASSERT_LT(indicator->filledCapsule->get_fill_amount(), 1.f) << "still filling";
  // The disc is taken as 0.8 of the face's width and only the inner 0.7 of its radius is compared,
  // to stay clear of the outline. A face 100 pixels wide gives a radius of 28.
  const float radius = face.width * 0.8f / 2 * 0.7f;
  const float cx = face.x + face.width / 2, cy = face.y + face.height / 2;
  int compared = 0, differing = 0;
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      // The loops walk a square, and this skips its corners outside the circle.
      if (std::hypot(x - cx, y - cy) > radius) continue;
      // Screen rectangles measure y from the bottom and image rows run from the top, so in a
      // picture 960 high y = 0 is row 959.
      const int row = low.height() - 1 - y;
      const engine::Color a = low.get_color(x, row), b = high.get_color(x, row);
      ++compared;
      // The three channels together may differ by 6 of 255 steps, which leaves room for rounding.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6.f / 255) ++differing;
    }
  // Without this, a circle of no size would compare nothing and pass.
  EXPECT_GT(compared, 50);
  EXPECT_EQ(differing, 0) << "of " << compared << " points of the clock's face, the fill changed some";

  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    // The new texts get two frames to be laid out before they are measured.
    game.Frames(2);
    engine::GameObject* hud = game.Find("BoardHud");
    ASSERT_NE(hud, nullptr);
    const auto faults = gametest::LayoutCheck::FaultsUnder(*hud);
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
  }
}

// The shapes are nearly the same but the sizes differ, so the interface is drawn at different
// scales. The widths are distinct, which keeps the names of the kept pictures apart.
INSTANTIATE_TEST_SUITE_P(Screens, CapsuleIndicatorScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
