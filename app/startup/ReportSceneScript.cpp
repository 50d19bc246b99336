#include "app/startup/ReportSceneScript.h"

#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ReportController.h"

namespace {

engine::Text* AddText(engine::RectTransform& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                      float fontSize) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* text = rect->game_object()->add_component<engine::Text>();
  text->font_size = fontSize;
  text->color = engine::Color::white();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  return text;
}

}  // namespace

ReportSceneScript* ReportSceneScript::Build() {
  auto* canvas = engine::RectTransform::create("ReportCanvas");
  canvas->game_object()->add_component<engine::Canvas>();
  auto* scaler = canvas->game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  canvas->game_object()->add_component<engine::GraphicRaycaster>();

  auto* report = engine::GameObject::create("ReportSceneScript")->add_component<ReportSceneScript>();
  report->errorText = engine::Handle<engine::Text>(AddText(*canvas, "Text", {0, 300}, {960, 900}, 48));

  auto* rect = engine::RectTransform::create("SendReport", canvas->transform());
  rect->set_size({520, 140});
  rect->set_anchored_position({0, -300});
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->color = {0.33f, 0.55f, 0.95f, 1};
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  engine::Handle<ReportSceneScript> self(report);
  button->on_click.add([self] {
    if (self) self->SendReport();
  });
  AddText(*rect, "Label", {0, 0}, {520, 140}, 56)->set_text(SendReportLabel);

  report->statusLine = engine::Handle<engine::Text>(AddText(*canvas, "Status", {0, -620}, {960, 420}, 40));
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
    statusText = "The report is too big for your mail app, so it is saved as\n" + delivery.SavedTo.string() +
                 "\nPlease mail that file to " + delivery.SupportEmail + ".";
  } else {
    statusText = "The report could not be opened or saved. Please write to " + delivery.SupportEmail + ".";
  }
  if (statusLine) statusLine->set_text(statusText);
}
