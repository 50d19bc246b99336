#pragma once

#include "core/data/TypeAdWarning.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// No video is left for a placement for now: the popup counts down the wait and closes itself when it is over.
class AdsLockedPopup : public PlainPopup {
  ENGINE_COMPONENT(AdsLockedPopup, "GuiScripts.Popups.AdsLockedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/AdsLockedPopup";
  static void RegisterTemplate();

  engine::Handle<engine::Text> descriptionText;

  void SetType(TypeAdWarning value) { adType = value; }
  TypeAdWarning GetType() const { return adType; }

  void update() override;

 private:
  TypeAdWarning adType = TypeAdWarning::Mission;
  bool closing = false;
};
