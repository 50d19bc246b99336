/*
 * Builds the space story as a hidden page of three panels with one picture item each, then plays
 * the motion of whichever panel is current. Build lays the panels down first and hangs the items
 * on them; AnimatePanel later fetches those items by number, hands their tweens to Track and calls
 * FinishAfter for the step. The cases on currentStep and the panel order in Build must therefore
 * stay matched.
 */
#include "tutorial/story/SecondComicsPage.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/story/ComicsArt.h"

namespace {
// The star streaks stay under the panel's caption.
constexpr float kStreaksY = -130;
}  // namespace

SecondComicsPage* SecondComicsPage::Build(engine::RectTransform& canvasRoot) {
  auto* page = comics::MakePage<SecondComicsPage>(canvasRoot, "SecondComicsPage");
  auto* root = page->game_object()->get_component<engine::RectTransform>();
  page->BuildPanels(*root, {"comics/space-0", "comics/space-1", "comics/space-2"},
                    {"Comics.Space.0", "Comics.Space.1", "Comics.Space.2"});
  // Panel 0: the ship lifts off the full planet; panel 1: the stars rush by; panel 2: new worlds glow ahead.
  page->AddItem(0, {0, -180}, {340, 340}, {1, 1, 1, 1}, "comics/ship");
  page->AddItem(1, {0, kStreaksY}, {920, 1200}, {1, 1, 1, 1}, "comics/star-streaks");
  page->AddItem(2, {0, 120}, {720, 720}, {1, 1, 1, 0.6f}, "comics/new-worlds");
  page->AddHints();
  // The page is handed back inactive, so building it puts nothing on the screen yet.
  page->game_object()->set_active(false);
  return page;
}

void SecondComicsPage::AnimatePanel() {
  isAnimating = true;
  switch (currentStep) {
    case 0:
      if (engine::RectTransform* ship = Item(0))
        Track(comics::AnchoredTo(*ship, true, 1200, 2).with_delay(0.4f).with_ease(engine::Ease::InQuad));
      FinishAfter(1, 3, 1);
      break;
    case 1:
      if (engine::RectTransform* stars = Item(1)) {
        // The star field drifts upwards, round and round.
        engine::Handle<engine::RectTransform> s(stars);
        // v runs evenly from 0 to 1 in one second, so at 0.5 the streaks sit at -130 + 20 = -110.
        // The loop has no end of its own: the handle test in the setter and alive_while keep it
        // from touching streaks that were destroyed.
        Track(engine::tweens::value<float>(0, 1, 1,
                                           [s](float v) {
                                             if (s) s->set_anchored_position({0, kStreaksY + 40 * v});
                                           })
                  .with_ease(engine::Ease::Linear)
                  .with_loops(-1, engine::LoopType::Incremental)
                  .alive_while([s] { return bool(s); }));
      }
      FinishAfter(1, 4, 1);
      break;
    case 2:
      if (engine::RectTransform* world = Item(2))
        Track(comics::ColourTo(*world, {1, 1, 1, 0.9f}, 2)
                  .with_loops(-1, engine::LoopType::Yoyo)
                  .with_ease(engine::Ease::InOutQuad));
      FinishAfter(1, 5, 1);
      break;
    default:
      break;
  }
}
