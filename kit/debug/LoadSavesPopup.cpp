/*
 * Hands the chosen name to the host, empty without a field.
 */
#include "kit/debug/LoadSavesPopup.h"

void LoadSavesPopup::PressYes() {
  if (ClickYes) ClickYes(inputField ? inputField->text : std::string());
}

void LoadSavesPopup::PressNo() {
  if (ClickNo) ClickNo();
}
