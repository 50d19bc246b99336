#pragma once

#include "engine/core/Component.h"

// Waits for the player data, then would start the analytics; the analytics
// themselves come later.
class AnalyticsLoader : public engine::Component {
  ENGINE_COMPONENT(AnalyticsLoader, "Qorvexa.AnalyticsLoader")

 public:
  void awake() override;
  void on_destroy() override;
  bool IsReady() const { return ready; }

 private:
  bool subscribed = false;
  bool ready = false;
};
