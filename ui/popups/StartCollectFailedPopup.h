#pragma once

#include "ui/popups/BasePopup.h"

// The money box could not be collected: the clock is not synchronised. Shows the counters over itself.
class StartCollectFailedPopup : public BasePopup {
  ENGINE_COMPONENT(StartCollectFailedPopup, "GuiScripts.Popups.StartCollectFailedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StartCollectFailedPopup";

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
