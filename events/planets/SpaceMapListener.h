#pragma once

#include <functional>

// The event worlds' side of what the space map tells (SpaceMapEvents): a world's controller reads its reloaded
// schedule, a chosen world opens its planet, a world's encyclopedia cell opens its collection, and the map's
// leaderboards and calendar buttons open their screens.
class SpaceMapListener {
 public:
  // Hears the map; again leaves one listener.
  static void Listen();
  static void SeasonScheduleReloadedHandler(int world);
  static void EventsCalendarTappedHandler(std::function<void()> scrollToEvents);
  static void EventPlanetChosenHandler(int world, std::function<void()> onReady);
  static void EventWikiTappedHandler(int world);
};
