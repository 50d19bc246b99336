/*
 * Checks how content is scaled and fitted to the screen, first as plain arithmetic on static
 * functions and then on live components in a started game. The live tests put a transform into a
 * known state, feed in a wheel step, a refresh or some game time, and read the scale, anchors or
 * size back. Panels and canvases the tests build themselves need a step of the driver before they
 * are read, because their components do their work while the game runs.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "engine/ui/Canvas.h"
#include "kit/popups/PopupSystem.h"
#include "kit/screen/RectTransformSynchroniser.h"
#include "kit/screen/ScreenRelatedScaleSize.h"
#include "kit/screen/UIHeightCorrector.h"
#include "kit/screen/UIHeightPanel.h"
#include "kit/screen/ZoomInOut.h"
#include "kit/settings/SettingsPopup.h"
#include "screens/GuiController.h"
#include "screens/popups/NewLevelPopup.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The arguments are the present scale, the old and new finger distance and the speed per pixel.
// The scale changes by the difference times the speed: 1 + (300 - 200) * 0.001 = 1.1, and with the
// distances swapped 0.9.
TEST(ZoomInOutTest, SpreadingByAHundredPixelsAtScaleOneGivesOnePointOneWithinTheClamp) {
  EXPECT_FLOAT_EQ(ZoomInOut::Zoomed(1, 200, 300, 0.001f), 1.1f);
  EXPECT_FLOAT_EQ(ZoomInOut::Zoomed(1, 300, 200, 0.001f), 0.9f);
  // Unclamped, this would give 1.25 + 1000 * 0.001 = 2.25.
  EXPECT_FLOAT_EQ(ZoomInOut::Zoomed(1.25f, 0, 1000, 0.001f), ZoomInOut::MaxScale);
  // Unclamped, this would give 0.5 - 1 = -0.5, a negative scale that would mirror the content.
  EXPECT_FLOAT_EQ(ZoomInOut::Zoomed(0.5f, 1000, 0, 0.001f), ZoomInOut::MinScale);
}

TEST(ScreenRelatedScaleSizeTest, AScreenNarrowerThanTwoToThreeEnlarges) {
  EXPECT_FLOAT_EQ(ScreenRelatedScaleSize::Factor({320, 480}, {320, 480}), 1);
  // The factor is the reference width to height ratio over the screen's own: (320 / 480) / (1080 /
  // 2160) = (2 / 3) / (1 / 2) = 4 / 3.
  EXPECT_FLOAT_EQ(ScreenRelatedScaleSize::Factor({320, 480}, {1080, 2160}), 4.f / 3);
  EXPECT_LT(ScreenRelatedScaleSize::Factor({320, 480}, {1080, 1080}), 1);
}

// Each test gets its own fixture and so its own started game. The log echo is a global switch,
// which is why the destructor turns it on again.
class ScreenFittingTest : public ::testing::Test {
 protected:
  ScreenFittingTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~ScreenFittingTest() override { engine::Log::set_echo(true); }

  // The space map open over the board, its content zoomable.
  engine::Transform* OpenSpaceMap() {
    GuiController::Instance()->OpenSpaceScreen(true);
    // The opening gets half a second before the content is looked up. A null result goes back to
    // the test, which asserts on it before using the pointer.
    game.Seconds(0.5);
    engine::GameObject* planets = game.Find("Scroll/Content");
    return planets ? &planets->transform() : nullptr;
  }

  GameDriver game;
};

TEST_F(ScreenFittingTest, TheMouseWheelOverTheSpaceMapZoomsItsPlanetsWithinTheClamp) {
  engine::Transform* planets = OpenSpaceMap();
  ASSERT_NE(planets, nullptr);
  const engine::Vector2 centre = GameDriver::ToScreen({270, 480});
  game.Wheel(centre, 1);
  EXPECT_FLOAT_EQ(planets->local_scale().x, 1.1f) << "one step stands for spreading the fingers by 100 px";
  EXPECT_FLOAT_EQ(planets->local_scale().y, 1.1f);
  // At 0.1 a step, ten more would take 1.1 to 2.1, so only the clamp can stop the scale at
  // MaxScale. The twenty steps back reach the lower limit the same way.
  for (int i = 0; i < 10; ++i) game.Wheel(centre, 1);
  EXPECT_FLOAT_EQ(planets->local_scale().x, ZoomInOut::MaxScale);
  for (int i = 0; i < 20; ++i) game.Wheel(centre, -1);
  EXPECT_FLOAT_EQ(planets->local_scale().x, ZoomInOut::MinScale);
}

TEST_F(ScreenFittingTest, WithAPopupOpenTheWheelZoomsNothing) {
  engine::Transform* planets = OpenSpaceMap();
  ASSERT_NE(planets, nullptr);
  // The popup opens over the map and gets time to stand before the wheel turns. The scale must
  // then still be the untouched 1.
  PopupSystem::Instance()->OpenPopup<NewLevelPopup>()->SetValues(2);
  game.Seconds(0.5);
  game.Wheel(GameDriver::ToScreen({270, 480}), 1);
  EXPECT_FLOAT_EQ(planets->local_scale().x, 1);
}

TEST_F(ScreenFittingTest, AFittedPanelCoversTheWholeScreen) {
  auto* root = engine::RectTransform::create("FitCanvas");
  root->game_object()->add_component<engine::Canvas>();
  auto* panel = engine::RectTransform::create("Panel", root->transform());
  // The anchors start well inside the parent, so the full span read below can only come from the
  // corrector.
  panel->set_anchors({0.2f, 0.3f}, {0.6f, 0.7f});
  auto* corrector = engine::GameObject::create("Corrector")->add_component<UIHeightCorrector>();
  // The panel has to be in the list before the step, since the corrector fits the panels listed
  // there.
  corrector->panels.emplace_back(panel);
  game.Step();
  EXPECT_EQ(panel->anchor_min(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panel->anchor_max(), (engine::Vector2{1, 1}));
  EXPECT_EQ(corrector->anchorOffsetMaxY, 0) << "the whole height is usable: no top allowance";
}

TEST_F(ScreenFittingTest, TheMainCanvasKeepsItsBlockPanelAndEveryOpenedPopupOnTheUsableScreen) {
  UIHeightCorrector* corrector = UIHeightCorrector::Current();
  ASSERT_NE(corrector, nullptr);
  EXPECT_EQ(corrector->game_object()->name(), "MainCanvas");
  ASSERT_EQ(corrector->panels.size(), 1u);
  engine::RectTransform& block = *corrector->panels.front();
  EXPECT_EQ(block.game_object(), GuiController::Instance()->blockPanelOfMainCanvas.get());
  // A purchase refreshes the fit (the store calls it); a panel knocked out of place comes back.
  block.game_object()->set_active(true);
  // Moved off on purpose: without this the checks would pass even if Refresh did nothing.
  block.set_anchors({0.1f, 0.2f}, {0.5f, 0.5f});
  // No step follows before the anchors are read, so Refresh must fit the panels within the call
  // itself.
  UIHeightCorrector::Refresh();
  EXPECT_EQ(block.anchor_min(), (engine::Vector2{0, 0}));
  EXPECT_EQ(block.anchor_max(), (engine::Vector2{1, 1}));
  // The test switched the panel on itself, so it goes off again before the HUD button is clicked.
  block.game_object()->set_active(false);

  ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
  game.Seconds(0.5);
  IPopupController* popups = PopupSystem::Instance();
  ASSERT_NE(popups->GetActivePopup<SettingsPopup>(), nullptr);
  engine::GameObject& root = *popups->GetActivePopup<SettingsPopup>()->game_object();
  EXPECT_NE(root.get_component<UIHeightPanel>(), nullptr);
  // The rectangle is measured in screen units and must start at the corner 0, 0 and take the full
  // screen size.
  const engine::Rect area = GameDriver::ScreenRect(root);
  EXPECT_EQ(area, (engine::Rect{0, 0, GameDriver::ScreenSize().x, GameDriver::ScreenSize().y}));
}

TEST_F(ScreenFittingTest, ASynchroniserFollowsChangesOfMoreThanOneUnitOnly) {
  auto* root = engine::RectTransform::create("SyncCanvas");
  root->game_object()->add_component<engine::Canvas>();
  auto* example = engine::RectTransform::create("Example", root->transform());
  example->set_size({300, 200});
  auto* copy = engine::RectTransform::create("Copy", root->transform());
  auto* sync = copy->game_object()->add_component<RectTransformSynchroniser>();
  sync->example = engine::Handle<engine::RectTransform>(example);
  sync->currentTransform = engine::Handle<engine::RectTransform>(copy);
  // Time for the synchroniser to take over the first size, which the later comparisons start from.
  game.Seconds(0.3);
  EXPECT_EQ(copy->size_delta(), (engine::Vector2{300, 200}));
  // The differences from the copied size are 0.5 and 0.8, each below one unit.
  example->set_size({300.5f, 200.8f});
  game.Seconds(0.3);
  EXPECT_EQ(copy->size_delta(), (engine::Vector2{300, 200})) << "less than a unit: nothing";
  // The width is now 10 units from the copied 300, enough for the size to be taken over.
  example->set_size({310, 200});
  game.Seconds(0.3);
  EXPECT_EQ(copy->size_delta(), (engine::Vector2{310, 200}));
}

}  // namespace
