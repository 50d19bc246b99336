#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

// Tells the player that the planet reached a new level.
class NewLevelPopup : public BasePopup {
  ENGINE_COMPONENT(NewLevelPopup, "GuiScripts.Popups.NewLevelPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewLevelPopup";

  engine::Handle<engine::Text> levelText;

  // Stores the level, shows the window's first part and refreshes it.
  void SetValues(int planetLevel);
  int GetLevel() const { return level; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  int level = 0;
};
