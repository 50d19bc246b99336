/*
 * Checks that the controller stretches its listed panels over the whole screen. The first part
 * uses the controller that the running game created; the rest adds controllers by hand and steps
 * the game so that they lay out their panels.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/PanelRelateToBannerController.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Anchors are fractions of the parent, so (0,0) to (1,1) spans it fully.
void ExpectWholeScreen(const engine::RectTransform& panel, const char* what) {
  EXPECT_EQ(panel.anchor_min(), (engine::Vector2{0, 0})) << what;
  EXPECT_EQ(panel.anchor_max(), (engine::Vector2{1, 1})) << what;
}

TEST(PanelRelateToBannerControllerTest, TheMainWindowsPanelsCoverTheScreenWithOrWithoutNoAds) {
  GameDriver game;
  ASSERT_TRUE(game.StartGame());
  PanelRelateToBannerController* controller = PanelRelateToBannerController::Current();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->panels.size(), 1u);
  ExpectWholeScreen(*controller->panels[0], "the main window's block panel");

  const engine::Rect area = controller->GetNewSizePanel();
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.width, engine::Display::screen_size().x);
  EXPECT_EQ(area.height, engine::Display::screen_size().y);

  for (bool noAds : {false, true}) {
    PlayerData::DataResources->SetNoAds(noAds);
    auto* panel = engine::RectTransform::create("SomePanel");
    // Starting from a partial area proves that the controller moved the anchors.
    panel->set_anchors({0.2f, 0.3f}, {0.5f, 0.6f});
    auto* other = engine::GameObject::create("Banner panels")->add_component<PanelRelateToBannerController>();
    other->panels.emplace_back(panel);
    // The layout is checked after a step, and by then the newest controller is also the current
    // one.
    game.Step();
    EXPECT_EQ(PanelRelateToBannerController::Current(), other);
    ExpectWholeScreen(*panel, noAds ? "no ads" : "ads");
  }

  // Without panels it only lays out nothing again.
  auto* empty = engine::GameObject::create("No panels")->add_component<PanelRelateToBannerController>();
  game.Step();
  // An explicit second layout with an empty list must pass without touching an element.
  empty->Refresh();
  EXPECT_TRUE(empty->panels.empty());
}

}  // namespace
