#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "events/calendar/EventCalendarItem.h"
#include "kit/popups/PlainPopup.h"

// The space map's calendar of the event worlds: a card per world, those whose season comes first on top.
class EventsCalendarPopup : public PlainPopup {
  ENGINE_COMPONENT(EventsCalendarPopup, "GameEventSystem.EventsCalendarPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventsCalendarPopup";
  static void RegisterTemplate();
  // Opens it and fills it; null without a popup system.
  static EventsCalendarPopup* Open(std::function<void()> scrollToEventPlanet);

  // One card per world, in the authored order, which stays.
  std::vector<engine::Handle<EventCalendarItem>> eventItems;

  void SetData(std::function<void()> scrollToEventPlanet);
  // The cards' order on screen.
  std::vector<EventCalendarItem*> Shown() const;

 private:
  void SortEvents();
  void UpdateItemTimeText();
};
