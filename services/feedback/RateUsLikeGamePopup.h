#pragma once

#include "kit/popups/BasePopup.h"

// The rate-us question: does the player like the game? Yes leads on to the store's rating, no to the feedback.
class RateUsLikeGamePopup : public BasePopup {
  ENGINE_COMPONENT(RateUsLikeGamePopup, "GuiScripts.Popups.RateUsLikeGamePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RateUsLikeGamePopup";
  static void RegisterTemplate();

 protected:
  void Initializing() override {}
  void OnPressYes() override;
  void OnPressNo() override;
  void Disposing() override {}
};
