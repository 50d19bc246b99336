#pragma once

#include "ui/popups/BasePopup.h"

// The forced update: the player can only go to the store page.
class MustUpdatePopup : public BasePopup {
  ENGINE_COMPONENT(MustUpdatePopup, "GuiScripts.Popups.MustUpdatePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/MustUpdatePopup";

  // The update button. The store link table comes with the ads and links work; until then it only logs.
  void UpdateApp();

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
