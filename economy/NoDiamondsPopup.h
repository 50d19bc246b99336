#pragma once

#include "ui/popups/PlainPopup.h"

// Says the player lacks the diamonds for what they tried to buy. The diamond products it offers come with the
// store; for now its OK closes it.
class NoDiamondsPopup : public PlainPopup {
  ENGINE_COMPONENT(NoDiamondsPopup, "GuiScripts.Popups.NoDiamondsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoDiamondsPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (nothing without one).
  static NoDiamondsPopup* Open();
};
