#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/world/TypeGameEvent.h"

class BaseGameEventDataWrapper;

// The running season's score of a world, kept up to date.
class ScoreInfo : public engine::Component {
  ENGINE_COMPONENT(ScoreInfo, "GameEventSystem.GameEvents.ScoreInfo")

 public:
  // A score text on rect's object.
  static ScoreInfo* Create(engine::RectTransform& rect, TypeGameEvent type, float fontSize);

  TypeGameEvent typeGameEventOfScore = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Text> nowScoreInfoText;

  void start() override;
  void on_destroy() override;
  void SayAboutChagedScore(double deltaValue);

 private:
  void ShowScore();
  BaseGameEventDataWrapper* Data() const;

  BaseGameEventDataWrapper* data = nullptr;
};
