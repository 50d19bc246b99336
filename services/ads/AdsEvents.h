#pragma once

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// What the ads tell the layers above them: the event worlds count the ads watched while they run. With nobody
// listening nothing is counted.
class AdsEvents {
 public:
  // A rewarded video was watched to its end and booked.
  static inline engine::Event<> RewardedVideoBookedEvent;
  // An interstitial of the mediation was shown and booked.
  static inline engine::Event<> InterstitialBookedEvent;

 private:
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("AdsEvents", [] {
    RewardedVideoBookedEvent.clear();
    InterstitialBookedEvent.clear();
  });
};
