#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The issue report: a mail to the makers with the last log lines and the save, and a line saying how it went (the
// mail app opened, or where the report was saved). Opened from the settings it closes like any popup; standing directly
// in a scene (no popup system showed it) its close button quits the game.
class ReportPopup : public BasePopup {
  ENGINE_COMPONENT(ReportPopup, "GuiScripts.Popups.ReportPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ReportPopup";
  static void RegisterTemplate();

  void Show() override;
  // The send button: the mail is the issue reporter's, a layer above, which hears GuiEvents::ReportSendTappedEvent;
  // with nobody listening the button does nothing.
  void SendReport();
  // The close button.
  void Hide();
  // How the sending went, in the line under the buttons (the reporter tells it once it has handed the report on).
  void ShowStatus(const std::string& text);
  std::string StatusText() const;

  engine::Handle<engine::Text> statusText;
  bool IsInGame() const { return isInGame; }

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}

 private:
  bool isInGame = false;
};
