#pragma once

#include "ui/popups/PlainPopup.h"

// The invitation to the players' community chat; opened without data.
class DiscordPopup : public PlainPopup {
  ENGINE_COMPONENT(DiscordPopup, "GuiScripts.Popups.DiscordPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/DiscordPopup";
  static void RegisterTemplate();
};
