#pragma once

#include "kit/popups/PlainPopup.h"

// The space map is still locked.
class SpaceLockedPopup : public PlainPopup {
  ENGINE_COMPONENT(SpaceLockedPopup, "GuiScripts.Popups.SpaceLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/SpaceLockedPopup";
  static void RegisterTemplate();
};
