#pragma once

#include "kit/popups/BasePopup.h"

// Asks before leaving the game; the opener quits on its YesEvent.
class QuitPopup : public BasePopup {
  ENGINE_COMPONENT(QuitPopup, "GuiScripts.Popups.QuitPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/QuitPopup";
  static void RegisterTemplate();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
