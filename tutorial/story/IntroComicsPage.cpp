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
  page->BuildPanels(*root, std::vector<std::string>(PanelCount));
  // Panel 0: three sleeping eggs in the glow of the home planet.
  page->AddItem(0, {-260, -330}, {180, 230}, {0.98f, 0.85f, 0.5f, 1}, "ui/badges/dot");
  page->AddItem(0, {0, -290}, {200, 250}, {0.7f, 0.9f, 0.6f, 1}, "ui/badges/dot");
  page->AddItem(0, {260, -330}, {180, 230}, {0.6f, 0.8f, 1, 1}, "ui/badges/dot");
  page->AddItem(0, {0, 300}, {560, 560}, {1, 0.95f, 0.6f, 0.6f}, "planets/planet_0");
  // Panel 1: a box falls from the sky.
  page->AddItem(1, {140, 670}, {220, 220}, {1, 1, 1, 1}, "board/store-box");
  // Panel 2: the first creatures wake up.
  page->AddItem(2, {-230, 250}, {220, 220}, {0.98f, 0.6f, 0.7f, 1}, "ui/badges/dot");
  page->AddItem(2, {230, 250}, {220, 220}, {0.6f, 0.85f, 0.98f, 1}, "ui/badges/dot");
  page->AddItem(2, {-230, -250}, {220, 220}, {0.7f, 0.95f, 0.6f, 1}, "ui/badges/dot");
  page->AddItem(2, {230, -250}, {220, 220}, {1, 0.85f, 0.45f, 1}, "ui/badges/dot");
  // The hints: a tap goes on.
  page->AddHints();
  page->game_object()->set_active(false);
  return page;
}

void IntroComicsPage::AnimatePanel() {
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
        Track(engine::tweens::rotate_z(*box->transform(), -360, 4)
                  .with_ease(engine::Ease::Linear)
                  .with_loops(-1, engine::LoopType::Incremental));
        engine::Handle<IntroComicsPage> self(this);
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
  comics::SetColour(*box, {1, 1, 1, 1});
  box->set_anchored_position({140, 670});
  comics::AnchoredTo(*box, true, -504, 1.3f).with_ease(engine::Ease::Linear);
  comics::AnchoredTo(*box, false, 241, 0.6f).with_ease(engine::Ease::OutSine);
  comics::AnchoredTo(*box, false, -40, 0.7f).with_delay(0.6f).with_ease(engine::Ease::InSine);
  comics::ColourTo(*box, {1, 1, 1, 0}, 0.8f).with_delay(0.5f).with_ease(engine::Ease::InOutSine);
}
