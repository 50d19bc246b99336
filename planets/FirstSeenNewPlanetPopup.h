#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// The introduction of an event reward planet the player has just reached: its picture and name. Until it closes
// the planet earns nothing.
class FirstSeenNewPlanetPopup : public PlainPopup {
  ENGINE_COMPONENT(FirstSeenNewPlanetPopup, "GuiScripts.Popups.FirstSeenNewPlanetPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/FirstSeenNewPlanetPopup";
  static void RegisterTemplate();

  // The event's own introduction when one is plugged in, else this popup; when it closes the planet counts as
  // seen and the income is counted again.
  static void Introduce(int idPlanet);

  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::Text> planetNameText;

  void SetPlanet(int idPlanet);
};
