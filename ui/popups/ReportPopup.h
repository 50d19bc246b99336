#pragma once

#include <functional>

#include "engine/core/ProcessState.h"
#include "ui/popups/BasePopup.h"

// The issue report: a mail to the makers with the last log lines and the save. Opened from the settings it closes
// like any popup; standing directly in a scene (no popup system showed it) its close button quits the game.
class ReportPopup : public BasePopup {
  ENGINE_COMPONENT(ReportPopup, "GuiScripts.Popups.ReportPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ReportPopup";
  static void RegisterTemplate();
  // The mail is the issue reporter's, a layer above: app/ plugs it in; with none the button does nothing.
  static void SetReportSender(std::function<void()> sender) { reportSender = std::move(sender); }

  void Show() override;
  // The send button.
  void SendReport();
  // The close button.
  void Hide();
  bool IsInGame() const { return isInGame; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  bool isInGame = false;

  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<void()> reportSender;
};
