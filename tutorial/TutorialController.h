#pragma once

#include <vector>

#include "core/data/TypeTutorialScenario.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ITutorialScenario;
class NarrativeTutorialController;
class TutorialHand;

// The main scene's tutorial: an ordered list of scenarios tried one at a time. A finished scenario is saved as
// passed and the next one not passed is tried at once; while one is marked active, nothing is saved and the back
// key, interstitials and several offers stay off.
class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController, "Tutorial.TutorialController")

 public:
  // Set in the scene before Init.
  engine::Handle<TutorialHand> tutorialHand;
  engine::Handle<NarrativeTutorialController> narrativeTutorialController;

  // None before the main scene has made one.
  static TutorialController* Instance() { return instance.get(); }

  // Publishes the story character and collects the scenarios of this object and its active descendants, in
  // hierarchy order: that is the tutorial's order.
  void Init();

  bool IsTutorialActive() const { return activeScenario != TypeTutorialScenario::None; }
  TypeTutorialScenario GetActiveTypeTutorialScenario() const { return activeScenario; }
  void SetActiveScenario(TypeTutorialScenario scenario) { activeScenario = scenario; }
  const std::vector<TypeTutorialScenario>& Order() const { return allTutorialScenarios; }

  // Every scenario of the order is in the saved passed list (counted, not compared).
  bool IsTutorialPass() const;
  bool IsTutorialStepPass(TypeTutorialScenario step) const;
  // True when the tutorial is over; else the first scenario not passed is tried, and the game starts as usual
  // only when it could not start.
  bool CanStartNormalGame();

  void awake() override { instance = engine::Handle<TutorialController>(this); }

 private:
  // The scenario of that type takes over; false when there is none or it waits.
  bool TryStartScenario(TypeTutorialScenario type);
  void TutorialScenarioStarted(TypeTutorialScenario type);
  void TutorialScenarioFinished(TypeTutorialScenario type);

  static inline engine::Handle<TutorialController> instance;
  TypeTutorialScenario activeScenario = TypeTutorialScenario::None;
  std::vector<TypeTutorialScenario> allTutorialScenarios;
  std::vector<ITutorialScenario*> tutorialScenarios;
};
