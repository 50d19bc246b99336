#pragma once

#include "ui/popups/PlainPopup.h"

// The issue report: how to tell the makers about a fault (the report mail comes with the issue reporter).
class ReportPopup : public PlainPopup {
  ENGINE_COMPONENT(ReportPopup, "GuiScripts.Popups.ReportPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ReportPopup";
  static void RegisterTemplate();
};
