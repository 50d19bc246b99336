#pragma once

#include "ui/popups/PlainPopup.h"

// The rate-us question: does the player like the game? Yes and No both close it; where each answer leads on is
// the rating flow's own.
class RateUsLikeGamePopup : public PlainPopup {
  ENGINE_COMPONENT(RateUsLikeGamePopup, "GuiScripts.Popups.RateUsLikeGamePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/RateUsLikeGamePopup";
  static void RegisterTemplate();
};
