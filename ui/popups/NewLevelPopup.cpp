#include "ui/popups/NewLevelPopup.h"

#include <string>

void NewLevelPopup::SetValues(int planetLevel) {
  level = planetLevel;
  if (levelText) levelText->set_text(std::to_string(planetLevel));
}
