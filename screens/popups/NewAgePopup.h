#pragma once

#include <optional>

#include "core/planets/PlanetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"
#include "screens/region/AgeScrollManager.h"

// Greets the player in an age reached for the first time: its name, its art and the strip of the ages so far.
// Filling it in marks the region as shown.
class NewAgePopup : public PlainPopup {
  ENGINE_COMPONENT(NewAgePopup, "GuiScripts.Popups.NewAgePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewAgePopup";
  static void RegisterTemplate();
  static constexpr const char* OpenNewAgeSound = "new_age";

  engine::Handle<engine::Text> nameOfAge;
  engine::Handle<AgeScrollManager> ageScrollManager;
  // The reward mark of the first visit.
  engine::Handle<engine::GameObject> moneyImage;
  engine::Handle<engine::ui::Image> bakgroundImage;
  engine::Handle<engine::ui::Image> bakgroundImageAge2;
  engine::Handle<engine::GameObject> age2;
  engine::Handle<engine::ui::Image> creatureAge2;
  engine::Handle<engine::GameObject> age4;
  engine::Handle<engine::ui::Image> planetAge4;
  engine::Handle<engine::ui::Image> creatureAge4;
  engine::Handle<engine::ui::Image> creatureAge5;

  void SetAgeInfo(int idRegion);
  int GetRegion() const { return actualIdRegion; }
  void PressOk() { PressYes(); }
  // The window of the popup's template.
  static void BuildTemplate(NewAgePopup& popup, engine::RectTransform& window);

 private:
  void ShowArt(int idRegion);

  int actualIdRegion = -1;
  std::optional<PlanetData> planetData;
};
