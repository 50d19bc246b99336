#pragma once

#include "core/data/TypeAdWarning.h"
#include "ui/popups/BasePopup.h"

// No video is left for a placement today: the popup says so.
class AdsLockedPopup : public BasePopup {
  ENGINE_COMPONENT(AdsLockedPopup, "GuiScripts.Popups.AdsLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AdsLockedPopup";

  void SetType(TypeAdWarning value) { type = value; }
  TypeAdWarning GetType() const { return type; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  TypeAdWarning type = TypeAdWarning::Mission;
};
