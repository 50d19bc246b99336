#pragma once

#include "kit/popups/PlainPopup.h"

// The people who made the game; opened from the settings.
class CreditsPopup : public PlainPopup {
  ENGINE_COMPONENT(CreditsPopup, "GuiScripts.Popups.CreditsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/CreditsPopup";
  static void RegisterTemplate();
};
