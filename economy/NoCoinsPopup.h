#pragma once

#include "ui/popups/PlainPopup.h"

// Says the player lacks the coins for what they tried to buy. It has no behaviour of its own: openers attach their
// actions to its yes and no events.
class NoCoinsPopup : public PlainPopup {
  ENGINE_COMPONENT(NoCoinsPopup, "GuiScripts.Popups.NoCoinsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoCoinsPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (nothing without one).
  static NoCoinsPopup* Open();
};
