#pragma once

#include "kit/popups/BasePopup.h"

// Asks for a rating: yes opens the game's store page.
class RateUsRatePopup : public BasePopup {
  ENGINE_COMPONENT(RateUsRatePopup, "GuiScripts.Popups.RateUsRatePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RateUsRatePopup";
  static void RegisterTemplate();

 protected:
  void Initializing() override {}
  void OnPressYes() override;
  void OnPressNo() override;
  void Disposing() override {}
};
