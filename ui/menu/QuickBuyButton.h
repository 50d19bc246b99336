#pragma once

#include "ui/menu/MainMenuButton.h"

// The quick-buy button of the bottom menu: it opens the store at its boosters. Its own badge rules come with the
// store; until then it shows as a plain active button.
class QuickBuyButton : public MainMenuButton {
  ENGINE_COMPONENT(QuickBuyButton, "GuiScripts.QuickBuyButton")
};
