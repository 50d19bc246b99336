#pragma once

#include "economy/HeldTimerWidget.h"

// The mega tap's time left.
class MegaTapTimer : public HeldTimerWidget {
  ENGINE_COMPONENT(MegaTapTimer, "GuiScripts.MegaTapTimer")

 protected:
  bool IsOn() override;
  double TimeLeft() override;
};
