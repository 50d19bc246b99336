#pragma once

#include "kit/popups/PlainPopup.h"

// Says the purchases are restored; its OK closes it.
class PurchaseRestoredPopup : public PlainPopup {
  ENGINE_COMPONENT(PurchaseRestoredPopup, "GuiScripts.Popups.PurchaseRestoredPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/PurchaseRestoredPopup";
  static void RegisterTemplate();
};
