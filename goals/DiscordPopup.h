#pragma once

#include "kit/popups/PlainPopup.h"

// The invitation to the players' community chat, shown once; opened without data.
class DiscordPopup : public PlainPopup {
  ENGINE_COMPONENT(DiscordPopup, "GuiScripts.Popups.DiscordPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/DiscordPopup";
  static void RegisterTemplate();

  // The join button: the community's address.
  void GoToDiscord();
};
