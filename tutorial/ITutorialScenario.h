#pragma once

#include "core/data/TypeTutorialScenario.h"
#include "engine/core/Event.h"

// One lesson of the tutorial order. A scenario raises its started event when it begins on its own after its try
// returned false, and its finished event exactly once when it is done, dropping that event's subscribers after it.
class ITutorialScenario {
 public:
  virtual ~ITutorialScenario() = default;

  engine::Event<TypeTutorialScenario> TutorialScenarioStartedEvent;
  engine::Event<TypeTutorialScenario> TutorialScenarioFinishedEvent;

  virtual TypeTutorialScenario GetTypeTutorialScenario() const = 0;
  // True when the scenario took over and runs on; false when it waits for its own moment or passed at once.
  virtual bool TryToActivateTutorialScenario() = 0;

 protected:
  void RaiseStarted() { TutorialScenarioStartedEvent.invoke(GetTypeTutorialScenario()); }
  void RaiseFinished() {
    TutorialScenarioFinishedEvent.invoke(GetTypeTutorialScenario());
    TutorialScenarioFinishedEvent.clear();
  }
};
