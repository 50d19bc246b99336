#pragma once

#include <vector>

#include "core/data/TypeTutorialScenario.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The main scene's tutorial controller: the running scenario, which the back key and the other callers ask
// about, and whether the game may start as usual. The scenarios themselves come with the tutorial.
class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController, "Tutorial.TutorialController")

 public:
  // None before the main scene has made one.
  static TutorialController* Instance() { return instance.get(); }

  bool IsTutorialActive() const { return activeScenario != TypeTutorialScenario::None; }
  TypeTutorialScenario GetActiveTypeTutorialScenario() const { return activeScenario; }
  void SetActiveScenario(TypeTutorialScenario scenario) { activeScenario = scenario; }

  // Every scenario of the order is in the saved passed list (counted, not compared).
  bool IsTutorialPass() const;
  bool IsTutorialStepPass(TypeTutorialScenario step) const;
  // True when the tutorial is over; else the first scenario not passed is tried, and the game starts as usual
  // only when it could not start.
  bool CanStartNormalGame();

  void awake() override { instance = engine::Handle<TutorialController>(this); }

 private:
  // The scenario of that type takes over; false when there is none to start.
  bool TryStartScenario(TypeTutorialScenario type);

  static inline engine::Handle<TutorialController> instance;
  TypeTutorialScenario activeScenario = TypeTutorialScenario::None;
  // The scenarios in the order they are offered; none is built yet.
  std::vector<TypeTutorialScenario> allTutorialScenarios;
};
