/*
 * Checks a tab that slides between a hidden and a shown x position, first alone and then as the
 * offer tab of the running game. The first fixture builds a bare tab with round numbers and counts
 * its open events. The second starts the whole game in a window of the size given as the
 * parameter, puts the tab in place and measures its text in each language.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "kit/widgets/TabButtonSpript.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

class TabButtonSpriptTest : public gametest::GameTest {
 protected:
  // The positions and the time are set before Init, which leaves the tab at its hidden x.
  TabButtonSpriptTest() {
    auto* rect = engine::RectTransform::create("Tab");
    tab = rect->game_object()->add_component<TabButtonSpript>();
    tab->showedXPosition = -10;
    tab->hiddenXPosition = 200;
    tab->animationTime = 0.4f;
    tab->Init();
    // The event drops its handlers after firing, so this one registration can raise the count to 1
    // at most.
    tab->TabOpenedEvent.add([this] { ++opened; });
  }
  float X() { return tab->game_object()->get_component<engine::RectTransform>()->anchored_position().x; }

  TabButtonSpript* tab = nullptr;
  int opened = 0;
};

TEST_F(TabButtonSpriptTest, StartsHiddenWithoutInputAndSlidesInLinearly) {
  EXPECT_FLOAT_EQ(X(), 200);
  EXPECT_FALSE(tab->game_object()->get_component<engine::CanvasGroup>()->blocks_raycasts);
  tab->ShowButton();
  EXPECT_TRUE(tab->game_object()->get_component<engine::CanvasGroup>()->blocks_raycasts);
  app.run_seconds(0.2);
  // The way from 200 to -10 is 210 units in 0.4 s, so after 0.2 s the tab is at 200 - 105 = 95.
  // The tolerance of 8 is about 0.015 s of movement.
  EXPECT_NEAR(X(), 95, 8) << "half way";
  app.run_seconds(0.3);
  EXPECT_FLOAT_EQ(X(), -10);
  EXPECT_EQ(opened, 1);
  tab->ShowButton();
  app.run_seconds(0.5);
  EXPECT_EQ(opened, 1) << "one-shot: cleared after it fired";
}

TEST_F(TabButtonSpriptTest, HidingWhileItSlidesInKeepsTheOpenEventForTheNextCompletedShow) {
  tab->ShowButton();
  app.run_seconds(0.1);
  // Turned back a quarter of the way in, the tab never completes the show, so the event must stay
  // armed.
  tab->HideButton();
  app.run_seconds(0.5);
  EXPECT_FLOAT_EQ(X(), 200);
  EXPECT_EQ(opened, 0);
  tab->ShowButton();
  app.run_seconds(0.5);
  EXPECT_EQ(opened, 1);
}

// The board's offer tab slid in: its word on it, whole, in each language, on the screens players have.
class OfferTabScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  OfferTabScreens()
      : game(gametest::GameDriver::Options{gametest::GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                           static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
  }
  // The language is shared state that outlives the test. It is restored here while the game member
  // still exists, since members are destroyed after this body.
  ~OfferTabScreens() override {
    Localizator::ChangeLanguage(Language::English);
    engine::Log::set_echo(true);
  }
  gametest::GameDriver game;
};

TEST_P(OfferTabScreens, TheWordStaysOnTheTabInEachLanguage) {
  ASSERT_TRUE(game.StartGame());
  engine::GameObject* tab = game.Find("MainCanvas/OfferTab");
  ASSERT_NE(tab, nullptr);
  TabButtonSpript* slide = tab->get_component<TabButtonSpript>();
  // Placed directly at its shown position, so the loop measures a tab at rest.
  slide->HardSetState(slide->showedXPosition, true);
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    // Gives the new text time to be laid out before its rectangle is read.
    game.Frames(2);
    const engine::Rect shown = gametest::GameDriver::ScreenRect(*tab);
    EXPECT_LE(shown.x_max(), gametest::GameDriver::ScreenSize().x) << "inside the screen";
    const auto faults = gametest::LayoutCheck::FaultsUnder(*tab);
    EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
    // The width and the language index make the name, so the three screens must differ in width or
    // their pictures overwrite each other.
    gametest::KeepShot(game.Screenshot(), ("offer-tab-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
                                           std::to_string(Localizator::GetLangIndex(language)) + ".png")
                                              .c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, OfferTabScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
