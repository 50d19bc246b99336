#pragma once

#include "kit/popups/PlainPopup.h"

// What the nebula on the map is: its template carries the text.
class NebulaInfoPopup : public PlainPopup {
  ENGINE_COMPONENT(NebulaInfoPopup, "GuiScripts.Popups.NebulaInfoPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NebulaInfoPopup";
};
