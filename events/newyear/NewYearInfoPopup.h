#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "kit/popups/PlainPopup.h"

// A new-year event's information, with a share button (no reward for it).
class NewYearInfoPopup : public PlainPopup {
  ENGINE_COMPONENT(NewYearInfoPopup, "GameEventSystem.NewYearInfoPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/NewYearInfoPopup";
  static void RegisterTemplate();

  engine::Handle<engine::ui::Image> shareImagePreview;

  void PressConfirmShare();
};
