#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// "Report Scene": shows the failure that stopped the start-up and lets the player mail a report of it.
class ReportSceneScript : public engine::Component {
  ENGINE_COMPONENT(ReportSceneScript, "ReportSceneScript")

 public:
  static constexpr const char* SendReportLabel = "Send report";

  // The scene's objects: the failure's text, the "Send report" button and the line that tells how it went.
  static ReportSceneScript* Build();

  void awake() override;
  // The button: the report with the save as it is stored, to the desktop's mail client (or a file).
  void SendReport();

  const std::string& ShownText() const { return shownText; }
  const std::string& StatusText() const { return statusText; }

  engine::Handle<engine::Text> errorText;
  engine::Handle<engine::Text> statusLine;

 private:
  std::string shownText;
  std::string statusText;
};
