#include "app/startup/ReportSceneScript.h"

#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "services/ReportController.h"
#include "ui/helpers/PlainWidgets.h"

namespace {

// A path has no blanks to wrap at: break it after a '/' before a line grows past what the screen shows.
std::string WrapPath(const std::string& path) {
  constexpr std::size_t kLine = 38;
  std::string out;
  std::size_t lineStart = 0;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t slash = path.find('/', start + 1);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (out.size() - lineStart + part.size() > kLine && out.size() > lineStart) {
      out += '\n';
      lineStart = out.size();
    }
    out += part;
    start = slash == std::string::npos ? path.size() : slash;
  }
  return out;
}

}  // namespace

ReportSceneScript* ReportSceneScript::Build() {
  auto* canvas = engine::RectTransform::create("ReportCanvas");
  canvas->game_object()->add_component<engine::Canvas>();
  auto* scaler = canvas->game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  canvas->game_object()->add_component<engine::GraphicRaycaster>();

  auto* report = engine::GameObject::create("ReportSceneScript")->add_component<ReportSceneScript>();
  report->errorText = engine::Handle<engine::Text>(PlainWidgets::Text(*canvas, "Text", "", {0, 300}, {960, 900}, 48));
  engine::Handle<ReportSceneScript> self(report);
  PlainWidgets::Button(
      *canvas, "SendReport", SendReportLabel, {0, -300}, {520, 150}, "ui/buttons/green",
      [self] {
        if (self) self->SendReport();
      },
      56);
  report->statusLine =
      engine::Handle<engine::Text>(PlainWidgets::Text(*canvas, "Status", "", {0, -620}, {960, 420}, 40));
  return report;
}

void ReportSceneScript::awake() {
  std::string error = ReportController::ReportedError();
  shownText = error.empty() ? "Something went wrong." : error;
  if (errorText) errorText->set_text(shownText);
}

void ReportSceneScript::SendReport() {
  const ReportController::Delivery delivery = ReportController::SendReport(SaveController::GetSaveBytes());
  if (delivery.Opened) {
    statusText = "Your mail app has the report ready to send.";
  } else if (!delivery.SavedTo.empty()) {
    statusText = std::string(delivery.TooLong ? "The report is too big for your mail app, so it is saved as\n"
                                              : "Your mail app could not be opened, so the report is saved as\n") +
                 WrapPath(delivery.SavedTo.string()) + "\nPlease mail that file to " + delivery.SupportEmail + ".";
  } else {
    statusText = "The report could not be opened or saved. Please write to " + delivery.SupportEmail + ".";
  }
  if (statusLine) statusLine->set_text(statusText);
}
