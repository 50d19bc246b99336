#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// A main-window sign of a bought effect's timer: hidden while the effect is off, hours and minutes left
// (hours not capped) while it is on. It follows the time controller's update, so it refreshes while hidden too.
class HeldTimerWidget : public engine::Component {
 public:
  engine::Handle<engine::Text> timeText;

  void start() override;
  void Refresh();

 protected:
  virtual bool IsOn() = 0;
  virtual double TimeLeft() = 0;
};
