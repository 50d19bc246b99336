#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// What the space map and its collection tell the event worlds above them. World ids are the event framework's
// world numbers. Each listener subscribes once and leaves when it is destroyed; with nobody listening nothing
// happens. What the map asks stays in SpaceMapServices.
class SpaceMapEvents {
 public:
  // A world's schedule came again after the no-data popup and its planet on the map read it: the world's
  // controller reads it too.
  static inline engine::Event<int> SeasonScheduleReloadedEvent;
  // The map's global leaderboards button.
  static inline engine::Event<> GlobalLeaderboardsTappedEvent;
  // The map's events calendar button; `scrollToEvents` scrolls the map to its event corner.
  static inline engine::Event<std::function<void()>> EventsCalendarTappedEvent;
  // A world's planet was chosen: the world opens it (its first-open popup, its download) and calls `onReady` when
  // it is shown, and the map zooms into it.
  static inline engine::Event<int, std::function<void()>> EventPlanetChosenEvent;
  // A collection cell of an event world's encyclopedia was tapped, after its own actions: the world opens its
  // collection, if it has one.
  static inline engine::Event<int> EventWikiTappedEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("SpaceMapEvents", [] {
    SeasonScheduleReloadedEvent.clear();
    GlobalLeaderboardsTappedEvent.clear();
    EventsCalendarTappedEvent.clear();
    EventPlanetChosenEvent.clear();
    EventWikiTappedEvent.clear();
  });
};
