#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// Says what happened to a web page the player asked for (the settings' community and more-games buttons): the
// browser is opening it, or no browser could be opened; either way the page's address is shown to open by hand.
class LinkNoticePopup : public PlainPopup {
  ENGINE_COMPONENT(LinkNoticePopup, "GuiScripts.Popups.LinkNoticePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/LinkNoticePopup";
  static constexpr const char* OpeningKey = "linkOpening";
  static constexpr const char* NotOpenedKey = "linkNotOpened";
  static void RegisterTemplate();

  // Hands the address to the system's browser and opens this popup with what came of it.
  static LinkNoticePopup* OpenLink(const std::string& url);
  void SetLink(const std::string& url, bool opened);

  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::Text> addressText;
};
