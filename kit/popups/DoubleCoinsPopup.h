#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// Tells the player their coins are doubled for the next twenty minutes, after a video bought it.
class DoubleCoinsPopup : public PlainPopup {
  ENGINE_COMPONENT(DoubleCoinsPopup, "GuiScripts.Popups.DoubleCoinsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/DoubleCoinsPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (null without one).
  static DoubleCoinsPopup* Open();

  engine::Handle<engine::Text> textMessage;

 protected:
  // The income counts the new timer from here on.
  void Initializing() override;
};
