#pragma once

#include <functional>
#include <string>

#include "engine/core/ProcessState.h"

// The local notifications the game leaves behind when it goes to the background: the money box full, the
// mission's end, the region bubbles recharged and the event worlds' amber boxes full, each only when it is far
// enough away; an event world's notice has the id, texts and key of its row. What the board and the event worlds
// know comes through Sources; their owners take the defaults over when they come.
class PauseNotifications {
 public:
  struct Sources {
    // Some planet owns the money box.
    std::function<bool()> IsMoneyBoxAvailable;
    // The money box's capacity in seconds of the planet at that list index.
    std::function<double(int indexPlanet)> MoneyBoxFullTime;
    std::function<bool(int world)> IsEventInProgress;
    std::function<bool(int world)> HasUnrewardedSeason;
    // The amber box's maximum working time minus its working time so far.
    std::function<double(int world)> AmberBoxSecondsLeft;
  };

  // The money box from the planets' improvements; no event world in progress.
  static Sources DefaultSources();
  static void SetSources(Sources plugged) { sources = std::move(plugged); }
  static void ResetSources() { sources = DefaultSources(); }

  // Cancels every notice, then schedules those that apply; a failure stops the rest with a logged error.
  static void Schedule(const std::string& largeIcon);

 private:
  static inline Sources sources = DefaultSources();
  static inline const bool joinedProcessState =
      engine::ProcessState::join("PauseNotifications", &PauseNotifications::ResetSources);
};
