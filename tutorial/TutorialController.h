#pragma once

#include "core/data/TypeTutorialScenario.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The main scene's tutorial controller. For now only the running scenario, which
// the back key and the other callers ask about; the scenarios come with the tutorial.
class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController, "Tutorial.TutorialController")

 public:
  // None before the main scene has made one.
  static TutorialController* Instance() { return instance.get(); }

  bool IsTutorialActive() const { return activeScenario != TypeTutorialScenario::None; }
  TypeTutorialScenario GetActiveTypeTutorialScenario() const { return activeScenario; }
  void SetActiveScenario(TypeTutorialScenario scenario) { activeScenario = scenario; }

  void awake() override { instance = engine::Handle<TutorialController>(this); }

 private:
  static inline engine::Handle<TutorialController> instance;
  TypeTutorialScenario activeScenario = TypeTutorialScenario::None;
};
