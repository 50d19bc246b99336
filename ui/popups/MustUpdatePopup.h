#pragma once

#include "ui/popups/BasePopup.h"

// The forced update: the player can only go to the store page.
class MustUpdatePopup : public BasePopup {
  ENGINE_COMPONENT(MustUpdatePopup, "GuiScripts.Popups.MustUpdatePopup")
};
