#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// A translated message from a store tile that cannot buy now; its OK closes it.
class NoGoodsInformationPopup : public PlainPopup {
  ENGINE_COMPONENT(NoGoodsInformationPopup, "GuiScripts.Popups.NoGoodsInformationPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoGoodsInformationPopup";
  static void RegisterTemplate();

  engine::Handle<engine::Text> message;

  // `text` is a translation key.
  void SetData(const std::string& text);
};
