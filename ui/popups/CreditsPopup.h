#pragma once

#include "ui/popups/BasePopup.h"

// The people who made the game; opened from the settings.
class CreditsPopup : public BasePopup {
  ENGINE_COMPONENT(CreditsPopup, "GuiScripts.Popups.CreditsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/CreditsPopup";

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
