#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PlainPopup.h"

// How long the world's running season still lasts, counting down while open.
class ScoreInfoPopup : public PlainPopup {
  ENGINE_COMPONENT(ScoreInfoPopup, "GameEventSystem.GameEvents.ScoreInfoPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/ScoreInfoPopup";
  static void RegisterTemplate();

  engine::Handle<engine::Text> timerText;
  double endDate = 0;

  // The world's actual season's end.
  void SetData(TypeGameEvent type);
  void update() override;
};
