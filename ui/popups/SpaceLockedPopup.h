/*
 * Declares a popup with no behaviour of its own: its hooks are empty, and it adds just a type name
 * and a template path.
 */
#pragma once

#include "ui/popups/BasePopup.h"

// The space map is still locked.
class SpaceLockedPopup : public BasePopup {
  ENGINE_COMPONENT(SpaceLockedPopup, "GuiScripts.Popups.SpaceLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/SpaceLockedPopup";

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
