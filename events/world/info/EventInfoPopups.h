#pragma once

#include "kit/popups/PlainPopup.h"

// The event worlds' popups that have no behaviour of their own: their openers decide what their buttons do.

// A new season's news of the world; nothing opens it yet.
class EventNewInfoEventPopup : public PlainPopup {
  ENGINE_COMPONENT(EventNewInfoEventPopup, "GameEventSystem.GameEvents.EventNewInfoEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventNewInfoEventPopup";
};

// An event world's leaderboard cannot be read now.
class LeaderboardUnavailablePopup : public PlainPopup {
  ENGINE_COMPONENT(LeaderboardUnavailablePopup, "GameEventSystem.LeaderboardUnavailablePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/LeaderboardUnavailablePopup";
};

// The BugsWorld's last warning before its season closes; nothing opens it.
class BugsWorldLastChineseWarningPopup : public PlainPopup {
  ENGINE_COMPONENT(BugsWorldLastChineseWarningPopup, "GameEventSystem.GameEvents.BugsWorldLastChineseWarningPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/BugsWorldLastChineseWarningPopup";
};

namespace EventInfoPopups {
// The templates of the popups above.
void RegisterTemplates();
}  // namespace EventInfoPopups
