#pragma once

#include "kit/popups/BasePopup.h"

// Tells the player that something needed the network and could not get it.
class NoInternetPopup : public BasePopup {
  ENGINE_COMPONENT(NoInternetPopup, "GuiScripts.Popups.NoInternetPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoInternetPopup";
  static void RegisterTemplate();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
