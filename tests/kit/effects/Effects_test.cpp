/*
 * Checks the values that the visual effects produce: alphas, offsets, widths, angles, scales and
 * pixels. The fixture starts a game and adds a canvas, and most tests hang a rectangle on it,
 * attach one effect, set its fields and let game time pass before reading the result. Calculations
 * that need no frames, such as wrapping an offset or blurring an image, are called directly. Log
 * echo is off while a test runs and is switched on again by the destructor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/ConversionButton.h"
#include "board/SpriteGroup.h"
#include "engine/render/Image.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "kit/effects/DiamondPanelGlare.h"
#include "kit/effects/DiamondShineScript.h"
#include "kit/effects/LoadingAnimation.h"
#include "kit/effects/ScalingProgressBar.h"
#include "kit/effects/SlowUITileAnimator.h"
#include "kit/effects/StaticBlur.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// The effects run on the engine's frames: a running game drives them.
class EffectsTest : public ::testing::Test {
 protected:
  // EXPECT is used because a gtest ASSERT returns from the function, which a constructor does not
  // allow.
  EffectsTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    canvas = engine::RectTransform::create("EffectsCanvas");
    canvas->game_object()->add_component<engine::Canvas>();
  }
  ~EffectsTest() override { engine::Log::set_echo(true); }

  engine::RectTransform* Rect(const char* name, engine::Vector2 size = {100, 100}) {
    auto* rect = engine::RectTransform::create(name, canvas->transform());
    rect->set_size(size);
    return rect;
  }

  GameDriver game;
  engine::RectTransform* canvas = nullptr;
};

TEST_F(EffectsTest, ASpriteGroupClampsItsAlphaAndGivesItToItsActiveSprites) {
  auto* root = engine::GameObject::create("Group");
  auto* shown = engine::GameObject::create("Shown");
  shown->transform().set_parent(&root->transform());
  shown->add_component<engine::SpriteRenderer>();
  auto* hidden = engine::GameObject::create("Hidden");
  hidden->transform().set_parent(&root->transform());
  auto* hiddenSprite = hidden->add_component<engine::SpriteRenderer>();
  // Must come before Collect, which takes only the sprites active at that moment. The hidden
  // sprite therefore keeps alpha 1 when the group goes to 0.
  hidden->set_active(false);
  auto* group = root->add_component<SpriteGroup>();
  group->Collect();
  ASSERT_EQ(group->sprites.size(), 1u);
  group->SetAlpha(1.7f);
  EXPECT_EQ(group->Alpha(), 1);
  group->SetAlpha(-0.5f);
  EXPECT_EQ(group->Alpha(), 0);
  EXPECT_EQ(group->sprites[0]->alpha(), 0);
  EXPECT_EQ(hiddenSprite->alpha(), 1) << "inactive sprites are not in the group";
}

TEST_F(EffectsTest, TheTiledBackgroundsOffsetStaysBetweenZeroAndOne) {
  EXPECT_FLOAT_EQ(SlowUITileAnimator::Wrap(-0.25f), 0.75f);
  EXPECT_FLOAT_EQ(SlowUITileAnimator::Wrap(2.5f), 0.5f);
  // In float, -1e-9 + 1 rounds to exactly 1, which is outside the range, so a tiny negative offset
  // has to come out as 0.
  EXPECT_FLOAT_EQ(SlowUITileAnimator::Wrap(-1e-9f), 0);
  auto* rect = Rect("Tiles");
  auto* image = rect->game_object()->add_component<engine::RawImage>();
  auto* tiles = rect->game_object()->add_component<SlowUITileAnimator>();
  tiles->speed = 2;  // two widths a second
  // The extremes start at the opposite ends of the range, so the first frame already replaces
  // them.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 120; ++i) {
    game.Step();
    lowest = std::min(lowest, image->uv_rect.x);
    highest = std::max(highest, image->uv_rect.x);
  }
  EXPECT_GE(lowest, 0.f);
  EXPECT_LT(highest, 1.f);
  EXPECT_GT(highest - lowest, 0.5f) << "it keeps scrolling";
}

TEST_F(EffectsTest, AScalingBarIsOneReferenceWidthShortAtZeroAndTheReferenceAtOne) {
  auto* reference = Rect("Reference", {600, 50});
  auto* fill = Rect("Fill", {600, 50});
  auto* bar = fill->game_object()->add_component<ScalingProgressBar>();
  bar->fullFillExample = engine::Handle<engine::RectTransform>(reference);
  bar->fillImageRect = engine::Handle<engine::RectTransform>(fill);
  bar->SetNewAmmount(0);
  EXPECT_FLOAT_EQ(fill->size_delta().x, reference->size_delta().x - 600);
  bar->SetNewAmmount(1);
  EXPECT_FLOAT_EQ(fill->size_delta().x, reference->size_delta().x);
  // The width falls short by the unfilled part of the reference: 600 - 600 * (1 - 0.25) = 150.
  bar->SetNewAmmount(0.25f);
  EXPECT_FLOAT_EQ(fill->size_delta().x, 150);
}

TEST_F(EffectsTest, AShineInitialisedWithZerosKeepsItsDelayAndDuration) {
  auto* rect = Rect("Shine");
  auto* shine = rect->game_object()->add_component<DiamondShineScript>();
  shine->delayTime = 2;
  shine->animationTime = 0.6f;
  shine->Init(false, 0, 0);
  EXPECT_FALSE(shine->isRepeate);
  EXPECT_EQ(shine->delayTime, 2);
  EXPECT_EQ(shine->animationTime, 0.6f);
  // Only positive arguments replace a field: the delay goes from 2 to 1, while -3 leaves the
  // duration at 0.6.
  shine->Init(true, 1, -3);
  EXPECT_EQ(shine->delayTime, 1);
  EXPECT_EQ(shine->animationTime, 0.6f);
}

TEST_F(EffectsTest, AGlareAskedAgainWhilePendingChangesNothingAndStopsAtItsStart) {
  auto* rect = Rect("Glare");
  auto* glare = rect->game_object()->add_component<DiamondPanelGlare>();
  glare->fromPosition = {-100, 0};
  glare->toPosition = {100, 0};
  glare->timeMove = 1;
  glare->timePause = 0.5f;
  // The glare starts by itself on its first frame, so its fields have to be set before this step.
  game.Step();
  ASSERT_TRUE(glare->IsGlaring());
  // The second is made up of the 0.5 s pause and half of the 1 s move.
  game.Seconds(1);  // half way across
  const float halfWay = rect->anchored_position().x;
  EXPECT_GT(halfWay, -100.f);
  // A restart would put the panel back at -100, and the next comparison would fail.
  glare->StartGlaring();
  game.Step();
  EXPECT_GT(rect->anchored_position().x, halfWay) << "the sweep went on";
  glare->StopGlaring();
  EXPECT_FALSE(glare->IsGlaring());
  EXPECT_EQ(rect->anchored_position(), (engine::Vector2{-100, 0}));
}

TEST_F(EffectsTest, TheSpinnerTurnsInFortyDegreeSteps) {
  auto* rect = Rect("Spinner");
  // Inactive while the component is added, so that it first becomes active with speed already at
  // 0.5.
  rect->game_object()->set_active(false);
  rect->game_object()->add_component<LoadingAnimation>()->speed = 0.5f;
  rect->game_object()->set_active(true);
  // The turns fall at 0.5 s and 1.0 s. The readings at 0.4, 0.6, 0.85 and 1.15 s therefore give 0,
  // 40, 40 and 80 degrees.
  game.Seconds(0.4);
  EXPECT_FLOAT_EQ(rect->transform()->local_euler_angles().z, 0);
  game.Seconds(0.2);
  EXPECT_FLOAT_EQ(rect->transform()->local_euler_angles().z, 40);
  game.Seconds(0.25);
  EXPECT_FLOAT_EQ(rect->transform()->local_euler_angles().z, 40) << "no turn between the steps";
  game.Seconds(0.3);
  EXPECT_FLOAT_EQ(rect->transform()->local_euler_angles().z, 80);
}

TEST_F(EffectsTest, ABallWobblePulsesBothAxesBetweenOneAndOnePointOne) {
  auto* rect = Rect("Wobble");
  // Set before the wobble is added, because this is the scale that a pause brings back; the pulse
  // itself ignores it.
  rect->transform()->set_local_scale({0.8f, 0.8f, 1});
  auto* wobble = rect->game_object()->add_component<ConversionButton>();
  wobble->typeButton = TypeConversionButton::BallSin;
  // A quarter of the sine's period, (pi / 2) / Speed. There the sine is 1 and the scale 1.1; at
  // three quarters it is -1 and the scale 1.0, so the pulse swings 0.05 around 1.05.
  const double quarter = std::acos(-1.0) / 2 / wobble->Speed;
  EXPECT_FLOAT_EQ(wobble->ScaleAt(quarter).x, 1.1f);
  EXPECT_FLOAT_EQ(wobble->ScaleAt(quarter).y, 1.1f);
  EXPECT_FLOAT_EQ(wobble->ScaleAt(3 * quarter).x, 1.0f);
  EXPECT_NEAR(wobble->ScaleAt(4 * quarter + 1).x, wobble->ScaleAt(1).x, 1e-5) << "a period of 2 pi / 5 s";
  wobble->SetPause(true);
  game.Step();
  EXPECT_FLOAT_EQ(rect->transform()->local_scale().x, 0.8f) << "paused, it is as the scene had it";
}

TEST_F(EffectsTest, TheBlurSpreadsABrightPointAcrossThenDown) {
  engine::Image dark(9, 9, {0, 0, 0, 255});
  dark.set_pixel(4, 4, {210, 210, 210, 255});
  // Radius 1 averages three pixels, so the neighbour gets 210 / 3 = 70.
  const engine::Image across = StaticBlur::BlurPass(dark, 0, 1);
  EXPECT_EQ(across.get_pixel(3, 4).r, 70);
  EXPECT_EQ(across.get_pixel(4, 3).r, 0) << "the first pass runs across only";
  const engine::Image both = StaticBlur::BlurPass(across, 1, 1);
  // A diagonal neighbour is reached only by both passes together: 70 / 3 is 23 in whole numbers.
  EXPECT_EQ(both.get_pixel(3, 3).r, 23);
  EXPECT_EQ(both.get_pixel(0, 0).r, 0);
}

TEST_F(EffectsTest, ABlurredPictureAtAQuarterOfTheScreenFadesIn) {
  auto* blurObject = engine::GameObject::create("Blur");
  auto* blur = blurObject->add_component<StaticBlur>();
  auto* rect = Rect("Behind", {540, 960});
  auto* image = rect->game_object()->add_component<engine::RawImage>();
  game.Step();
  // The image turns transparent at once, while its picture is read only after the next frame.
  blur->Blur(image);
  EXPECT_EQ(image->alpha(), 0);
  game.Step();
  // 540 x 960 becomes 135 x 240.
  EXPECT_EQ(image->texture.width(), 540 / 4);
  EXPECT_EQ(image->texture.height(), 960 / 4);
  // The extra 0.1 s carries the clock past the end of the fade, so the alpha is exactly 1.
  game.Seconds(StaticBlur::FadeTime + 0.1);
  EXPECT_FLOAT_EQ(image->alpha(), 1);
  blur->Unblur();
  game.Seconds(StaticBlur::FadeTime + 0.1);
  EXPECT_FLOAT_EQ(image->alpha(), 0);
}

}  // namespace
