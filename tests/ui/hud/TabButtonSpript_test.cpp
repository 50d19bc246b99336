/*
 * Checks that a tab button slides between its hidden and shown positions, takes input once it is
 * told to show, and fires its opened event when a show completes. The fixture sets the positions
 * and the duration before Init, subscribes once, and the tests then let app time run between
 * ShowButton and HideButton.
 */
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/TabButtonSpript.h"

namespace {

class TabButtonSpriptTest : public gametest::GameTest {
 protected:
  TabButtonSpriptTest() {
    auto* rect = engine::RectTransform::create("Tab");
    tab = rect->game_object()->add_component<TabButtonSpript>();
    // Set before Init, which places the button at its hidden position.
    tab->showedXPosition = -10;
    tab->hiddenXPosition = 200;
    tab->animationTime = 0.4f;
    tab->Init();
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
  // The way from 200 to -10 is 210 units in 0.4 s, so after 0.2 s a linear slide stands at 200 -
  // 105 = 95. The margin of 8 is about 0.015 s of travel.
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
  tab->HideButton();
  app.run_seconds(0.5);
  EXPECT_FLOAT_EQ(X(), 200);
  EXPECT_EQ(opened, 0);
  // No new subscription is made here: the one from the fixture must have survived the interrupted
  // show.
  tab->ShowButton();
  app.run_seconds(0.5);
  EXPECT_EQ(opened, 1);
}

}  // namespace
