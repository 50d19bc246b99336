#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

class BaseGameEventDataWrapper;

class IResourceValueChangedSiren;

// The running season's score of a world, kept up to date; a siren on the same object (the "+" texts) hears of
// every gain.
class ScoreInfo : public engine::Component {
  ENGINE_COMPONENT(ScoreInfo, "GameEventSystem.GameEvents.ScoreInfo")

 public:
  // A score text on rect's object.
  static ScoreInfo* Create(engine::RectTransform& rect, TypeGameEvent type, float fontSize);

  TypeGameEvent typeGameEventOfScore = TypeGameEvent::WorldOfRaptors;
  engine::Handle<engine::Text> nowScoreInfoText;

  void start() override;
  void on_disable() override;
  void on_destroy() override;
  void SayAboutChagedScore(double deltaValue);

 private:
  void ShowScore();
  BaseGameEventDataWrapper* Data() const;
  IResourceValueChangedSiren* Siren() const;

  BaseGameEventDataWrapper* data = nullptr;
  engine::Handle<engine::Component> siren;
};
