#pragma once

#include "kit/popups/BasePopup.h"

// The forced update: the player can only go to the store page.
class MustUpdatePopup : public BasePopup {
  ENGINE_COMPONENT(MustUpdatePopup, "GuiScripts.Popups.MustUpdatePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/MustUpdatePopup";
  static void RegisterTemplate();

  // The update button: opens the game's store page from the link table. The popup stays open.
  void UpdateApp();
  // The back key's way out closes other popups; this one stays, or the player is left on a loading screen that
  // never goes on.
  void PressNo() override {}

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
