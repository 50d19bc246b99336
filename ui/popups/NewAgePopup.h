#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PlainPopup.h"

// Presents a newly opened region (age) of the planet.
class NewAgePopup : public PlainPopup {
  ENGINE_COMPONENT(NewAgePopup, "GuiScripts.Popups.NewAgePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewAgePopup";

  engine::Handle<engine::Text> ageName;
  engine::Handle<engine::ui::Image> ageBackground;

  // Marks the region as shown to the player and fills the window with its name and background.
  void SetAgeInfo(int region);
  int GetRegion() const { return region; }

 private:
  int region = -1;
};
