// A bar whose fill and shine fill move together, the shine flaring while it fills.
#include "kit/effects/ProgressBar.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class ProgressBarTest : public gametest::GameTest {
 protected:
  // Both images are made the same way, as children of the bar, and are of type Filled so that the
  // fill amount decides how much of them is drawn. The scene owns them; the bar gets handles.
  ProgressBarTest() {
    auto* root = engine::RectTransform::create("Bar");
    root->game_object()->add_component<engine::Canvas>();
    bar = root->game_object()->add_component<ProgressBar>();
    for (auto* image : {&fill, &shine}) {
      *image =
          engine::RectTransform::create("Fill", root->transform())->game_object()->add_component<engine::ui::Image>();
      (*image)->type = engine::ui::Image::Type::Filled;
    }
    bar->fillImage = engine::Handle<engine::ui::Image>(fill);
    bar->shineFillImage = engine::Handle<engine::ui::Image>(shine);
  }

  ProgressBar* bar = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::ui::Image* shine = nullptr;
};

TEST_F(ProgressBarTest, AFillMovesBothImagesFlaresTheShineAndCallsBackWhenTheShinesFillEnds) {
  shine->set_alpha(0.7f);
  // Setting an amount directly also clears the 0.7 alpha given to the shine above.
  bar->SetFillAmount(0.2f);
  EXPECT_FLOAT_EQ(fill->get_fill_amount(), 0.2f);
  EXPECT_FLOAT_EQ(shine->get_fill_amount(), 0.2f);
  EXPECT_FLOAT_EQ(bar->value, 0.2f);
  EXPECT_EQ(shine->alpha(), 0) << "no shine at rest";

  int called = 0;
  // Goes from the current 0.2 to 0.8 in one second; the callback belongs to the end of the fill,
  // not of the shine's fade.
  bar->StartFilling(0.8f, 1, true, [&] { ++called; });
  app.run_seconds(0.5);
  EXPECT_GT(fill->get_fill_amount(), 0.2f);
  EXPECT_LT(fill->get_fill_amount(), 0.8f);
  EXPECT_FLOAT_EQ(shine->get_fill_amount(), fill->get_fill_amount());
  EXPECT_NEAR(shine->alpha(), 1, 0.05f) << "up in half the time";
  EXPECT_EQ(called, 0);
  // The clock is now at 1.05 s, just past the fill's end but before the shine has faded out.
  app.run_seconds(0.55);
  EXPECT_EQ(called, 1) << "the shine's fill has ended";
  EXPECT_FLOAT_EQ(fill->get_fill_amount(), 0.8f);
  EXPECT_TRUE(bar->IsFilling()) << "the shine still fades";
  app.run_seconds(0.5);
  EXPECT_FALSE(bar->IsFilling());
  EXPECT_EQ(shine->alpha(), 0);
  EXPECT_FLOAT_EQ(bar->value, 0.8f);
}

TEST_F(ProgressBarTest, StoppingAFillJumpsToItsEndAndRunsItsCallback) {
  int called = 0;
  bar->SetFillAmount(0);
  bar->StartFilling(0.6f, 2, true, [&] { ++called; });
  app.run_seconds(0.3);
  // Only 0.3 s of the 2 s have passed, yet the end values and the callback are due before this
  // call returns.
  bar->StopFilling();
  EXPECT_FALSE(bar->IsFilling());
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(fill->get_fill_amount(), 0.6f);
  EXPECT_FLOAT_EQ(shine->get_fill_amount(), 0.6f);
  EXPECT_EQ(shine->alpha(), 0);
  EXPECT_FLOAT_EQ(bar->value, 0.6f);
  // Runs past the original 2 s end, where a fill still pending would call back a second time.
  app.run_seconds(2.5);
  EXPECT_EQ(called, 1) << "once";
}

}  // namespace
