/*
 * Lays out the three-panel intro and plays one script per panel. Build creates the items in a
 * fixed order, and AnimatePanel addresses them by that order, so the two must be changed together.
 * Panels 0 and 2 only pulse or glow, while panel 1 repeats a fall that FallingBoxCurve restarts on
 * every pass.
 */
#include "tutorial/story/IntroComicsPage.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/story/ComicsArt.h"

IntroComicsPage* IntroComicsPage::Build(engine::RectTransform& canvasRoot) {
  auto* page = comics::MakePage<IntroComicsPage>(canvasRoot, "IntroComicsPage");
  auto* root = page->game_object()->get_component<engine::RectTransform>();
  page->BuildPanels(*root, {"comics/intro-0", "comics/intro-1", "comics/intro-2"},
                    {"Comics.Intro.0", "Comics.Intro.1", "Comics.Intro.2"});
  // The order of the AddItem calls sets the numbers used below: panel 0 owns items 0 to 3, panel 1
  // item 4, panel 2 items 5 to 8, and the hints are 9 to 11.
  const engine::Color white{1, 1, 1, 1};
  // Panel 0: the keeper's ship comes to a planet fast asleep.
  page->AddItem(0, {-220, 360}, {330, 330}, white, "comics/ship");
  page->AddItem(0, {210, 40}, {100, 100}, white, "comics/zzz");
  page->AddItem(0, {300, 160}, {140, 140}, white, "comics/zzz");
  page->AddItem(0, {0, -330}, {720, 720}, white, "comics/sleeping-planet");
  // Panel 1: the first capsule falls from the sky.
  page->AddItem(1, {140, 670}, {220, 220}, white, "board/capsule");
  // Panel 2: a creature hatches as the keeper and the guide cheer.
  page->AddItem(2, {0, -300}, {380, 380}, white, "comics/hatchling");
  page->AddItem(2, {-310, -330}, {280, 350}, white, "comics/keeper-cheer");
  page->AddItem(2, {310, -330}, {280, 350}, white, "comics/guide-cheer");
  page->AddItem(2, {0, -150}, {620, 620}, white, "comics/sparkles");
  // The hints: a tap goes on.
  page->AddHints();
  page->game_object()->set_active(false);
  return page;
}

void IntroComicsPage::AnimatePanel() {
  // Only FinishAfter clears this, so a script that leaves it out would never let a tap go on.
  isAnimating = true;
  switch (currentStep) {
    case 0:
      Pulse(0, 1.0f, 0.8f, 0.1f);
      Pulse(1, 0.8f, 0.7f);
      Pulse(2, 1.1f, 0.85f, 0.05f);
      if (engine::RectTransform* glow = Item(3))
        Track(comics::ColourTo(*glow, {1, 1, 1, 0.5f}, 1)
                  .with_loops(-1, engine::LoopType::Yoyo)
                  .with_ease(engine::Ease::InOutQuad));
      FinishAfter(1, 9, 2);
      break;
    case 1: {
      engine::RectTransform* box = Item(4);
      if (box) {
        box->transform()->set_local_scale({1.2f, 1.2f, 1});
        FallingBoxCurve();
        // Incremental adds each turn to the last, so the spin continues evenly and independently
        // of the fall's restarts.
        Track(engine::tweens::rotate_z(*box->transform(), -360, 4)
                  .with_ease(engine::Ease::Linear)
                  .with_loops(-1, engine::LoopType::Incremental));
        engine::Handle<IntroComicsPage> self(this);
        // This shrink from 1.2 to 0 also serves as the clock of the fall: every 1.4 seconds
        // Restart brings the size back and the step callback starts the next drop.
        Track(engine::tweens::scale(*box->transform(), 0.0f, 1.4f)
                  .with_ease(engine::Ease::InQuad)
                  .with_loops(-1, engine::LoopType::Restart)
                  .on_step_complete([self] {
                    if (self) self->FallingBoxCurve();
                  }));
      }
      FinishAfter(1.2f, 10, 1);
      break;
    }
    case 2:
      Pulse(5, 0.9f, 1, 0.1f);
      Pulse(6, 0.9f, 1.05f, 0.2f);
      Pulse(7, 0.9f, 1, 0.1f);
      Pulse(8, 0.9f, 1.05f, 0.2f);
      FinishAfter(1, 11, 1);
      break;
    default:
      // No script: the page stays on this panel.
      break;
  }
}

void IntroComicsPage::FallingBoxCurve() {
  engine::RectTransform* box = Item(4);
  if (!box) return;
  // The previous pass left the box transparent at its landing point, so colour and position are
  // reset before the new tweens start.
  comics::SetColour(*box, {1, 1, 1, 1});
  box->set_anchored_position({140, 670});
  // All three parts end together after 1.3 seconds: y takes 1.3, x takes 0.6 + 0.7, and the colour
  // 0.5 + 0.8. That leaves 0.1 seconds before the next pass, so two passes never write to the box
  // at once.
  comics::AnchoredTo(*box, true, -504, 1.3f).with_ease(engine::Ease::Linear);
  comics::AnchoredTo(*box, false, 241, 0.6f).with_ease(engine::Ease::OutSine);
  // Both sideways tweens write x, so this one waits out the first; the box swings right to 241 and
  // then left to -40.
  comics::AnchoredTo(*box, false, -40, 0.7f).with_delay(0.6f).with_ease(engine::Ease::InSine);
  comics::ColourTo(*box, {1, 1, 1, 0}, 0.8f).with_delay(0.5f).with_ease(engine::Ease::InOutSine);
}
