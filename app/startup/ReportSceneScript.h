#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// "Report Scene": tells the player in the game's words that the save could not be read and nothing was
// overwritten, and lets them mail a report. The failure's own text goes only into the report and the log.
class ReportSceneScript : public engine::Component {
  ENGINE_COMPONENT(ReportSceneScript, "ReportSceneScript")

 public:
  static constexpr const char* TitleKey = "reportSceneTitle";
  static constexpr const char* MessageKey = "reportSceneMessage";
  static constexpr const char* SendKey = "reportSend";

  // The scene's objects: the space backdrop, a panel with the title, the message and the "Send report" button,
  // and under it the line that tells how the sending went.
  static ReportSceneScript* Build();

  void awake() override;
  // The button: the report with the save as it is stored, to the desktop's mail client (or a file).
  void SendReport();

  const std::string& ShownText() const { return shownText; }
  const std::string& StatusText() const { return statusText; }

  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::Text> statusLine;

 private:
  std::string shownText;
  std::string statusText;
};
