// The tutorial asks whether an event world is open (its context hints wait); the event worlds answer. The story
// character's lines that the core and the kit tell are due (NarrativeSteps::StepDueEvent,
// PlanetResourceDataWrapper::ChestTutorialDueEvent) and that the space map asks for are shown here too.
#include "app/startup/GameScenes.h"
#include "app/wiring/LayerWirings.h"
#include "core/planets/PlanetResourceDataWrapper.h"
#include "events/framework/GameEventSystem.h"
#include "kit/NarrativeSteps.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace app::TutorialWiring {

namespace {
// The listeners' owner key.
const char storyListener = 0;
}  // namespace

// A game started without its first minutes plays without the character too.
void ShowNarrativeStep(int32_t step, float delay, bool withReward) {
  NarrativeTutorialController* story = NarrativeTutorialController::Instance();
  if (story && FirstMinutesOn()) story->ShowDueStep(static_cast<NarrativeStep>(step), delay, withReward);
}

void Connect() {
  TutorialServices::Set({
      .AnyEventWorldOpen = [] { return GameEventSystem::AnyEventsControllerIsActive(); },
  });
  // The story character's lines that the board's and the space screen's popups and a planet's second chest
  // creature tell are due.
  NarrativeSteps::StepDueEvent.remove_all_of(&storyListener);
  NarrativeSteps::StepDueEvent.add(&storyListener, [](NarrativeSteps::Step step, float delay, bool withReward) {
    ShowNarrativeStep(static_cast<int32_t>(step), delay, withReward);
  });
  PlanetResourceDataWrapper::ChestTutorialDueEvent.remove_all_of(&storyListener);
  PlanetResourceDataWrapper::ChestTutorialDueEvent.add(&storyListener, [] {
    ShowNarrativeStep(static_cast<int32_t>(NarrativeStep::ChestTutorial), NarrativeSteps::StepDelay, false);
  });
}

}  // namespace app::TutorialWiring
