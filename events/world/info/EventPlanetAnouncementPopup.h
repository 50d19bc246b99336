#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"
#include "kit/popups/PlainPopup.h"

// The reward planet announced while the season's score is still short of it: the planet's name and the score
// it needs.
class EventPlanetAnouncementPopup : public PlainPopup {
  ENGINE_COMPONENT(EventPlanetAnouncementPopup, "GameEventSystem.GameEvents.EventPlanetAnouncementPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventPlanetAnouncementPopup";
  static void RegisterTemplate();
  static EventPlanetAnouncementPopup* Open(TypeGameEvent type);
  // The season score that earns the world's reward planet now.
  static double RewardScore(TypeGameEvent type);

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  engine::Handle<engine::ui::Image> planetImage;

  void SetData(TypeGameEvent type);
};

// The same planet once the season's score has reached it.
class EventPlanetAnouncementWithTimerPopup : public PlainPopup {
  ENGINE_COMPONENT(EventPlanetAnouncementWithTimerPopup,
                   "GameEventSystem.GameEvents.EventPlanetAnouncementWithTimerPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventPlanetAnouncementWithTimerPopup";
  // The title a world keeps when it sets none of its own.
  static constexpr const char* TemplateTitleKey = "EventPlanetAnouncementWithTimerPopup.Title";
  static void RegisterTemplate();
  static EventPlanetAnouncementWithTimerPopup* Open(TypeGameEvent type);

  engine::Handle<engine::Text> title;
  engine::Handle<engine::ui::Image> planetImage;

  void SetData(TypeGameEvent type);
};
