#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// Stands in for a video button until a rewarded video is loaded: "Wait..." with its dots running.
class WaitAdsButton : public engine::Component {
  ENGINE_COMPONENT(WaitAdsButton, "Tools.WaitAdsButton")

 public:
  // Once, when a video is loaded; its listeners are dropped afterwards.
  engine::Event<> OnAdsLoadedEvent;

  float speed = 0.5f;
  std::string waitTextKey = "waitAds";
  bool showPointAnimation = true;
  engine::Handle<engine::Text> waitText;

  bool IsAdsLoaded() const;
  // Shows the widget and looks for a video every 0.5 s; once one is loaded it tells and hides itself.
  void StartCheckAds();

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override { OnAdsLoadedEvent.clear(); }

 private:
  engine::Routine CheckAds();
  engine::Routine AnimatePoints();

  std::string waitTextString;
  engine::RoutineHandle checking;
  engine::RoutineHandle points;
};
