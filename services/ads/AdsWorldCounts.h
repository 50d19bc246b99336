#pragma once

#include <functional>
#include <utility>

// The raptor world counts the ads watched while it is in progress (and open). The event worlds sit above the
// ads; app/ plugs their answer in. Nothing plugged in: no world counts.
class AdsWorldCounts {
 public:
  struct Counters {
    std::function<void()> CheckReward;
    std::function<void()> CheckInterstitial;
  };
  static void Set(Counters plugged) { counters = std::move(plugged); }
  static void CountReward() {
    if (counters.CheckReward) counters.CheckReward();
  }
  static void CountInterstitial() {
    if (counters.CheckInterstitial) counters.CheckInterstitial();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Counters counters;
};
