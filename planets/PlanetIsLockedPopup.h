#pragma once

#include "kit/popups/PlainPopup.h"

// A planet whose turn has not come: the planets before it are to be bought first.
class PlanetIsLockedPopup : public PlainPopup {
  ENGINE_COMPONENT(PlanetIsLockedPopup, "GuiScripts.Popups.PlanetIsLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/PlanetIsLockedPopup";
};
