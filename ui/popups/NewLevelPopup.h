#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/PlainPopup.h"

// Tells the player that the planet reached a new level.
class NewLevelPopup : public PlainPopup {
  ENGINE_COMPONENT(NewLevelPopup, "GuiScripts.Popups.NewLevelPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewLevelPopup";

  engine::Handle<engine::Text> levelText;

  // Stores the level, shows the window's first part and refreshes it.
  void SetValues(int planetLevel);
  int GetLevel() const { return level; }

 private:
  int level = 0;
};
