#pragma once

#include "kit/popups/PlainPopup.h"

// Says the player lacks the coins for what they tried to buy. Its buttons only close it: the shop that opened it
// attaches its own yes and no actions (the shops open themselves again).
class NoCoinsPopup : public PlainPopup {
  ENGINE_COMPONENT(NoCoinsPopup, "GuiScripts.Popups.NoCoinsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoCoinsPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (nothing without one).
  static NoCoinsPopup* Open();
};
