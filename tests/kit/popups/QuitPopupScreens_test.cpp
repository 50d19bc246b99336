#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "kit/popups/QuitPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;
using Mode = GameDriver::Mode;

// Where a script author finds the quit question's buttons: on the 540 x 960 reference
// screen (a headless screenshot), from the bottom-left.
const engine::Vector2 kYes{180, 410};
const engine::Vector2 kNo{360, 410};

struct Screen {
  const char* name;
  Mode mode;
  int width, height;
};

const Screen kScreens[] = {
    {"Headless", Mode::Headless, 540, 960},
    {"Window540x960", Mode::Window, 540, 960},
    {"Window360x640", Mode::Window, 360, 640},
};

class QuitPopupScreens : public ::testing::TestWithParam<Screen> {
 protected:
  QuitPopupScreens() : game(GameDriver::Options{GetParam().mode, GetParam().width, GetParam().height}) {
    engine::Log::set_echo(false);
  }
  ~QuitPopupScreens() override { engine::Log::set_echo(true); }

  GameDriver game;
};

// One script for every screen: its points mean the same place whatever the screen's size.
TEST_P(QuitPopupScreens, AScriptedTapAtTheReferencePlaceOfYesQuitsOnEveryScreen) {
  game.PlayScript("3.0 key escape\n4.0 tap " + std::to_string(kYes.x) + " " + std::to_string(kYes.y) + "\n");
  ASSERT_TRUE(game.StartGame());
  EXPECT_EQ(GameDriver::ScreenSize(), (engine::Vector2{float(GetParam().width), float(GetParam().height)}));
  game.RunUntil([&] { return game.Popup<QuitPopup>() != nullptr; }, 300);
  ASSERT_NE(game.Popup<QuitPopup>(), nullptr);
  EXPECT_FALSE(game.QuitRequested());
  game.Seconds(2);
  EXPECT_TRUE(game.QuitRequested());
}

TEST_P(QuitPopupScreens, AScriptedTapAtTheReferencePlaceOfNoClosesTheQuestion) {
  game.PlayScript("3.0 key escape\n4.0 tap " + std::to_string(kNo.x) + " " + std::to_string(kNo.y) + "\n");
  ASSERT_TRUE(game.StartGame());
  game.RunUntil([&] { return game.Popup<QuitPopup>() != nullptr; }, 300);
  ASSERT_NE(game.Popup<QuitPopup>(), nullptr);
  game.Seconds(3);
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr);
  EXPECT_FALSE(game.QuitRequested());
}

// The buttons sit where the reference screen says, scaled to the screen; a real mouse
// click there (through the window's own event conversion) reaches the button itself.
TEST_P(QuitPopupScreens, TheButtonsAreWhereTheReferenceScreenPutsThemAndAClickThereReachesThem) {
  ASSERT_TRUE(game.StartGame());
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(1);
  for (auto [name, reference] : {std::pair{"Yes", kYes}, std::pair{"No", kNo}}) {
    SCOPED_TRACE(name);
    engine::GameObject* button = game.InPopup<QuitPopup>(name);
    ASSERT_NE(button, nullptr);
    engine::Vector2 expected = GameDriver::ToScreen(reference);
    engine::Vector2 centre = GameDriver::CentreOf(*button);
    EXPECT_NEAR(centre.x, expected.x, 1);
    EXPECT_NEAR(centre.y, expected.y, 1);
    EXPECT_EQ(game.HitAt(centre), button);
  }
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("Yes")));
  EXPECT_TRUE(game.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, QuitPopupScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour of a block of the image: `cell` is the block's place on a grid of
// columns x rows laid over the whole frame, so frames of any size compare cell by cell.
engine::Color CellColour(const engine::Image& image, int column, int row, int columns, int rows) {
  int x0 = image.width() * column / columns, x1 = image.width() * (column + 1) / columns;
  int y0 = image.height() * row / rows, y1 = image.height() * (row + 1) / rows;
  float r = 0, g = 0, b = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      engine::Color c = image.get_color(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  float n = float((x1 - x0) * (y1 - y0));
  return {r / n, g / n, b / n, 1};
}

// The frame a scripted run shows on the quit question, on a screen.
engine::Image QuitQuestionFrame(const Screen& screen) {
  GameDriver game(GameDriver::Options{screen.mode, screen.width, screen.height});
  game.PlayScript("3.2 key escape\n");
  EXPECT_TRUE(game.StartGame());
  // The same moment of the board's pulsing glows in both runs, one where their filtering differs least.
  game.RunUntil([&] { return engine::Time::time() >= 4.2; }, 300);
  EXPECT_NE(game.Popup<QuitPopup>(), nullptr);
  return game.Screenshot();
}

// A headless screenshot shows what the window shows, allowing for the window's size.
TEST(QuitPopupFrames, HeadlessAndWindowedRunsOfOneScriptShowTheSameFrame) {
  engine::Log::set_echo(false);
  engine::Image headless = QuitQuestionFrame(kScreens[0]);
  ASSERT_EQ(headless.width(), 540);
  ASSERT_EQ(headless.height(), 960);
  // The question is on it: its panel and buttons, not a black frame.
  EXPECT_GT(headless.get_color(270, 480).b, 0.2f) << "the panel";
  // The button's own colour left of its rimmed label.
  const engine::Color yes = headless.get_color(int(kYes.x) - 50, 959 - int(kYes.y));
  EXPECT_GT(yes.g, 0.6f) << "the green Yes button";
  EXPECT_GT(yes.g, yes.r + 0.2f) << "the green Yes button";
  for (const Screen& window : {kScreens[1], kScreens[2]}) {
    SCOPED_TRACE(window.name);
    engine::Image shown = QuitQuestionFrame(window);
    ASSERT_EQ(shown.width(), window.width);
    ASSERT_EQ(shown.height(), window.height);
    // 36 x 64 cells: 15 pixels square headless, 10 in the small window. Text drawn at
    // another size has other glyph shapes (and the buttons' labels a rim round them), so a few cells under the
    // texts may differ a little.
    float worst = 0;
    int differing = 0;
    for (int row = 0; row < 64; ++row)
      for (int column = 0; column < 36; ++column) {
        engine::Color a = CellColour(headless, column, row, 36, 64), b = CellColour(shown, column, row, 36, 64);
        float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        if (d > 0.05f) ++differing;
      }
    if (window.width == 540) {
      // Pictures drawn at another size than their own (the HUD's art) are filtered a little differently by
      // the window's renderer.
      EXPECT_LT(worst, 0.03f) << "the same size: the same pixels but for rounding and filtering";
    } else {
      EXPECT_LT(worst, 0.2f);
      EXPECT_LE(differing, 44) << "cells that differ more than a little, of 2304";
    }
  }
  engine::Log::set_echo(true);
}

}  // namespace
