// The tutorial asks whether an event world is open (its context hints wait); the event worlds answer. The story
// character's lines that the core, the board, the ui and the space map ask for are answered here too, by the
// tutorial.
#include "app/startup/GameScenes.h"
#include "app/wiring/LayerWirings.h"
#include "events/framework/GameEventSystem.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace app::TutorialWiring {

// A game started without its first minutes plays without the character too.
void ShowNarrativeStep(int32_t step, float delay, bool withReward) {
  NarrativeTutorialController* story = NarrativeTutorialController::Instance();
  if (!story || !FirstMinutesOn()) return;
  if (withReward)
    story->ShowRewardStep(static_cast<NarrativeStep>(step), {}, {}, delay);
  else
    story->ShowStep(static_cast<NarrativeStep>(step), {}, {}, delay);
}

void Connect() {
  TutorialServices::Set({
      .AnyEventWorldOpen = [] { return GameEventSystem::AnyEventsControllerIsActive(); },
  });
}

}  // namespace app::TutorialWiring
