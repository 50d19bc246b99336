#include "app/startup/ReportSceneScript.h"

#include "services/ReportController.h"

void ReportSceneScript::awake() {
  std::string error = ReportController::ReportedError();
  shownText = error.empty() ? "Something went wrong." : error;
  if (errorText) errorText->set_text(shownText);
}
