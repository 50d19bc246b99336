#pragma once

#include "kit/popups/BasePopup.h"

// The one-step rate-us question: yes records the agreement and opens the store page, no records the refusal.
class RateUsPopup : public BasePopup {
  ENGINE_COMPONENT(RateUsPopup, "GuiScripts.Popups.RateUsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RateUsPopup";
  static void RegisterTemplate();

 protected:
  void Initializing() override {}
  void OnPressYes() override;
  void OnPressNo() override;
  void Disposing() override {}
};
