/*
 * Plays the quit question through GameDriver and checks what a click does while the popup is open,
 * still opening, or already closed. Each test presses Escape, finds the popup by its type and
 * clicks on a button or beside one. The outcome is read from QuitRequested() and from whether the
 * popup still exists. The suite is instantiated for both modes, so each test runs once headless
 * and once in a window.
 */
#include <gtest/gtest.h>

#include "kit/popups/QuitPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The quit question played as a player plays it, headless and in a window: the back key,
// then a mouse click at the button's place on screen.
class QuitPopupClicks : public ::testing::TestWithParam<GameDriver::Mode> {
 protected:
  QuitPopupClicks() : game(GameDriver::Options{GetParam()}) {
    engine::Log::set_echo(false);
    // EXPECT and not ASSERT: a failing ASSERT returns from the function, which gtest's macro
    // cannot do in a constructor.
    EXPECT_TRUE(game.StartGame());
  }
  ~QuitPopupClicks() override { engine::Log::set_echo(true); }

  // Null means Escape opened no popup. The wait's own result is not passed on, so a non-null
  // return says that the popup exists, not that its opening has ended.
  QuitPopup* AskAndWaitTillOpen() {
    game.PressKey(engine::KeyCode::Escape);
    QuitPopup* quit = game.Popup<QuitPopup>();
    if (!quit) return nullptr;
    game.RunUntil([quit] { return quit->IsAvailableForBackPressing(); }, 120);
    return quit;
  }

  GameDriver game;
};

TEST_P(QuitPopupClicks, EscapeThenAClickOnYesQuits) {
  ASSERT_NE(AskAndWaitTillOpen(), nullptr) << "the back key opened no quit question";
  EXPECT_FALSE(game.QuitRequested());
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("Yes")));
  EXPECT_TRUE(game.QuitRequested());
}

TEST_P(QuitPopupClicks, EscapeThenAClickOnNoClosesTheQuestionAndTheGameGoesOn) {
  ASSERT_NE(AskAndWaitTillOpen(), nullptr);
  // Taken while the popup is open: after the click there is no button left to measure, yet HitAt
  // below needs its place.
  engine::Vector2 no = GameDriver::CentreOf(*game.InPopup<QuitPopup>("No"));
  ASSERT_TRUE(game.Click(game.InPopup<QuitPopup>("No")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<QuitPopup>(), nullptr);
  EXPECT_EQ(game.HitAt(no), nullptr) << "a closed popup leaves the screen's clicks to the game";
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
  EXPECT_FALSE(game.QuitRequested());
  // And it can be asked again.
  EXPECT_NE(AskAndWaitTillOpen(), nullptr);
}

TEST_P(QuitPopupClicks, ClicksOnTheBackdropOrTheWindowBesideTheButtonsDoNothing) {
  QuitPopup* quit = AskAndWaitTillOpen();
  ASSERT_NE(quit, nullptr);
  engine::Rect window = GameDriver::ScreenRect(*game.InPopup<QuitPopup>("Window"));
  engine::Vector2 screen = GameDriver::ScreenSize();
  // Y grows upwards here. With a window from y 300 to 700 on a screen 960 high, the first point
  // lies at 150 and the second at (700 + 960) / 2 = 830.
  const engine::Vector2 misses[] = {
      {screen.x / 2, window.y / 2},                                      // backdrop below the window
      {screen.x / 2, (window.y_max() + screen.y) / 2},                   // backdrop above it
      {window.x + 5, window.y + window.height / 2},                      // the window's own panel
      {window.x + window.width / 2, window.y_max() - 5},                 // its title line
  };
  for (engine::Vector2 at : misses) {
    SCOPED_TRACE(testing::Message() << "click at " << at.x << ", " << at.y);
    EXPECT_NE(game.HitAt(at), nullptr) << "the popup takes the click, nothing behind it does";
    game.ClickAt(at);
    // Time for a close that the click had wrongly begun to show itself.
    game.Seconds(0.5);
    EXPECT_EQ(game.Popup<QuitPopup>(), quit);
    EXPECT_TRUE(quit->IsAvailableForBackPressing()) << "still open, not closing";
    EXPECT_FALSE(game.QuitRequested());
  }
}

TEST_P(QuitPopupClicks, AClickOnYesWhileTheQuestionIsStillOpeningDoesNothing) {
  game.PressKey(engine::KeyCode::Escape);
  QuitPopup* quit = game.Popup<QuitPopup>();
  ASSERT_NE(quit, nullptr);
  ASSERT_FALSE(quit->IsAvailableForBackPressing()) << "the test needs the fade still running";
  engine::GameObject* yes = game.InPopup<QuitPopup>("Yes");
  ASSERT_NE(yes, nullptr);
  // The popup swallows the click while it opens: it reaches its own objects, not what is behind.
  ASSERT_NE(game.HitAt(GameDriver::CentreOf(*yes)), nullptr);
  game.Click(yes);
  EXPECT_FALSE(game.QuitRequested());
  // By now the opening is over, so a click that had been stored up and played late would show as a
  // quit.
  game.Seconds(1);
  EXPECT_FALSE(game.QuitRequested());
  EXPECT_EQ(game.Popup<QuitPopup>(), quit) << "still asking";
}

INSTANTIATE_TEST_SUITE_P(Modes, QuitPopupClicks,
                         ::testing::Values(GameDriver::Mode::Headless, GameDriver::Mode::Window),
                         [](const auto& info) {
                           // The suffix of the test's name, which gtest needs to be unique within
                           // the suite.
                           return info.param == GameDriver::Mode::Headless ? "Headless" : "Window";
                         });

}  // namespace
