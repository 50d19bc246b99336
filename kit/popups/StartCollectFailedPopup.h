#pragma once

#include <functional>

#include "kit/popups/PlainPopup.h"

// The money box could not be collected: the clock is not synchronised. Shows the counters over itself.
class StartCollectFailedPopup : public PlainPopup {
  ENGINE_COMPONENT(StartCollectFailedPopup, "GuiScripts.Popups.StartCollectFailedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StartCollectFailedPopup";
  static void RegisterTemplate();

  // Opens it; onClosed runs at its close, or at once when no popup could be opened.
  static void Open(std::function<void()> onClosed);

 protected:
  void Initializing() override;
};
