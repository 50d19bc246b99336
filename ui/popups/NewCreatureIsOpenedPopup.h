#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PlainPopup.h"

// Shows the player a creature seen for the first time: its picture and its name.
class NewCreatureIsOpenedPopup : public PlainPopup {
  ENGINE_COMPONENT(NewCreatureIsOpenedPopup, "GuiScripts.Popups.NewCreatureIsOpenedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewCreatureIsOpenedPopup";

  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::Text> creatureName;

  void SetData(int idCat);
  int GetIdCat() const { return idCat; }

 private:
  int idCat = -1;
};
