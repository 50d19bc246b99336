#pragma once

#include <functional>
#include <utility>

// Whether a tutorial scenario leads the player right now: saving waits and the back key is ignored meanwhile.
// The tutorial sits above core and answers; app/ plugs it in at start-up. Nothing plugged in: no scenario runs.
class TutorialState {
 public:
  static bool IsTutorialActive() { return query && query(); }
  static void SetTutorialActiveQuery(std::function<bool()> plugged) { query = std::move(plugged); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<bool()> query;
};
