#pragma once

#include "core/data/TypeAdWarning.h"
#include "ui/popups/PlainPopup.h"

// No video is left for a placement today: the popup says so.
class AdsLockedPopup : public PlainPopup {
  ENGINE_COMPONENT(AdsLockedPopup, "GuiScripts.Popups.AdsLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AdsLockedPopup";

  void SetType(TypeAdWarning value) { type = value; }
  TypeAdWarning GetType() const { return type; }

 private:
  TypeAdWarning type = TypeAdWarning::Mission;
};
