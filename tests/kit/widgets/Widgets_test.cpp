/*
 * Presses widgets of the started game through screen coordinates and checks how they answer: the
 * squashing button, the input module, a button that gives way to the board, and the tooltip. The
 * fixture starts a new game for each test. Pointer calls need a frame or more before their effect
 * is read, so they are followed by Step or Seconds where timing matters. Taps leave no record of
 * their own, so the volume of the shared tap source serves as the trace.
 */
#include <gtest/gtest.h>

#include "kit/GuiEvents.h"

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "kit/sound/TapSourceSingleton.h"
#include "kit/widgets/AnimateButton.h"
#include "kit/widgets/MyStandaloneInputModule.h"
#include "kit/widgets/PhysicsPreferredUIButton.h"
#include "kit/widgets/Tooltip.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

class WidgetsTest : public ::testing::Test {
 protected:
  WidgetsTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~WidgetsTest() override { engine::Log::set_echo(true); }

  GameDriver game;
};

// Each tap sets the tap source to the stored sound volume: a volume left elsewhere shows that no tap played.
constexpr float kNoTapMark = 0.25f;

TEST_F(WidgetsTest, APressSquashesTheButtonWithATapAndASecondPressWithinItsAnimationPlaysNoTap) {
  // The presses only squash: an opened store would put the bar in front with its buttons resting.
  GuiEvents::StoreCounterTappedEvent.clear();
  engine::GameObject* store = game.Find("TopBar/Store");
  ASSERT_NE(store, nullptr);
  engine::Transform& icon = *store->transform().find("Icon");
  engine::AudioSource* tap = TapSourceSingleton::Current()->Source();
  // The mark differs from the stored volume of 1, so a tap shows as a jump from 0.25 to 1.
  tap->set_volume(kNoTapMark);
  game.PointerDown(GameDriver::CentreOf(*store));
  game.Step();
  EXPECT_FLOAT_EQ(tap->volume(), 1) << "the first press taps";
  game.Seconds(0.05);
  EXPECT_GT(icon.local_scale().x, 1.f) << "wider";
  EXPECT_LT(icon.local_scale().y, 1.f) << "flatter";
  game.PointerUp(GameDriver::CentreOf(*store));
  // The first tap overwrote the mark, so it is set again before the press that must stay silent.
  tap->set_volume(kNoTapMark);
  game.Seconds(0.2);
  // This press comes about 0.25 s after the first one, well inside the 0.6 s.
  ASSERT_TRUE(game.Click(store));
  EXPECT_FLOAT_EQ(tap->volume(), kNoTapMark) << "within 0.6 s the press is ignored";
  // Counted from the second press, this is long enough even if that press had started the time
  // anew.
  game.Seconds(0.6);
  EXPECT_FLOAT_EQ(icon.local_scale().x, 1.f) << "back to its own scale";
  ASSERT_TRUE(game.Click(store));
  EXPECT_FLOAT_EQ(tap->volume(), 1) << "after the animation a press taps again";
}

TEST_F(WidgetsTest, TheInputModuleTellsWhatThePlayerIsPressing) {
  MyStandaloneInputModule* input = MyStandaloneInputModule::Instatce();
  ASSERT_NE(input, nullptr);
  engine::GameObject* store = game.Find("TopBar/Store");
  EXPECT_EQ(input->CurrentPressedObject(), nullptr);
  game.PointerDown(GameDriver::CentreOf(*store));
  // The module takes up the pointer's state in a frame, so the pressed object is read only after a
  // step, here and after the release.
  game.Step();
  EXPECT_EQ(input->CurrentPressedObject(), store);
  game.PointerUp(GameDriver::CentreOf(*store));
  game.Step();
  EXPECT_EQ(input->CurrentPressedObject(), nullptr);
}

// A shown capsule that has landed, or null.
Capsule* LandedCapsule() {
  GameController* controller = GameController::Instance();
  // Null is a normal answer while the board is not ready, which lets the caller poll this from the
  // first frame.
  if (!controller || !controller->capsuleController) return nullptr;
  for (Capsule* capsule : controller->capsuleController->GetActiveCapsules())
    if (!capsule->IsBlocked()) return capsule;
  return nullptr;
}

TEST_F(WidgetsTest, AButtonOverTheBoardPassesATapOverACapsuleToTheCapsule) {
  auto* root = engine::RectTransform::create("Overlay");
  // The overlay must lie above the game's own canvases; the HitAt check below proves that it does.
  root->game_object()->add_component<engine::Canvas>()->set_sorting_order(5);
  root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* rect = engine::RectTransform::create("Button", root->transform());
  rect->stretch();
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  // Fully transparent, yet it still catches the pointer.
  image->color = {0, 0, 0, 0};
  auto* button = rect->game_object()->add_component<PhysicsPreferredUIButton>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  int clicks = 0;
  button->on_click.add([&] { ++clicks; });

  // Waits up to 900 frames for a capsule to land, since a blocked one would not do for the tap.
  ASSERT_TRUE(game.RunUntil([] { return LandedCapsule() != nullptr; }, 60 * 15));
  Capsule* capsule = LandedCapsule();
  // Taken right before the click, with no frame in between, so the capsule cannot move away from
  // the point.
  const engine::Vector3 at = engine::Camera::main()->world_to_screen(capsule->transform()->position());
  ASSERT_EQ(game.HitAt({at.x, at.y}), rect->game_object()) << "the button covers the capsule";
  game.ClickAt({at.x, at.y});
  EXPECT_EQ(GameController::Instance()->catController->GetActiveCats().size(), 1u) << "the capsule burst";
  EXPECT_EQ(clicks, 0);

  // Over the top bar's band (between its counters, which open the store) the board has nothing.
  game.ClickAt({232, 940});
  // The button does answer where no capsule lies under the pointer, so the 0 above was not the
  // result of a dead button.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ATooltipShowsOnceAndATouchWhileItGrowsDoesNotCloseIt) {
  auto* root = engine::RectTransform::create("TipCanvas");
  root->game_object()->add_component<engine::Canvas>();
  auto* rect = engine::RectTransform::create("Tip", root->transform());
  rect->set_size({200, 100});
  auto* tip = rect->game_object()->add_component<Tooltip>();
  // Hidden first, so that Show is what brings it up.
  rect->game_object()->set_active(false);
  tip->Show();
  game.Step();
  tip->Show();  // shown already: no restart
  game.PointerDown({10, 10});
  game.Step();
  game.PointerUp({10, 10});
  // A full animation time after the release: if the touch had started a closing, the tooltip would
  // be gone by now.
  game.Seconds(Tooltip::AnimationTime + 0.1);
  EXPECT_TRUE(tip->IsShown()) << "the touch came while it grew";
  EXPECT_FLOAT_EQ(rect->transform()->local_scale().x, 1.f);
  // The same touch on the fully grown tooltip closes it, so it was the moment that mattered and
  // not the place.
  game.ClickAt({10, 10});
  game.Seconds(Tooltip::AnimationTime + 0.1);
  EXPECT_FALSE(tip->IsShown());
}

}  // namespace
