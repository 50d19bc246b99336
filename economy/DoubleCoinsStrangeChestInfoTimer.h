#pragma once

#include "economy/HeldTimerWidget.h"

// The strange chest's double income left; hidden on an event world's reward planet, where it does not apply.
class DoubleCoinsStrangeChestInfoTimer : public HeldTimerWidget {
  ENGINE_COMPONENT(DoubleCoinsStrangeChestInfoTimer, "GuiScripts.DoubleCoinsStrangeChestInfoTimer")

 protected:
  bool IsOn() override;
  double TimeLeft() override;
};
