#pragma once

#include "engine/core/Component.h"

// Interstitial pacing; the cool-down rules come with the ads.
class AdsBehaviour : public engine::Component {
  ENGINE_COMPONENT(AdsBehaviour, "Qorvexa.AdsBehaviour")

 public:
  static AdsBehaviour* Current() { return current; }
  void Init();
  void on_destroy() override;
  bool IsInited() const { return inited; }

 private:
  // ProcessState: the live object sets it and clears it when destroyed.
  static AdsBehaviour* current;
  bool inited = false;
};
