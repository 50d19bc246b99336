/*
 * Builds the report screen in code and connects its button to the sending of the report. Build
 * creates the canvas, the panel and the texts, and stores the texts in the component's handles.
 * The component fills title and message in awake, and a press of the button leads to SendReport,
 * which puts the outcome in the status line.
 */
#include "app/startup/ReportSceneScript.h"

#include "core/save/SaveController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"
#include "services/ReportController.h"
#include "services/ReportDeliveryText.h"

ReportSceneScript* ReportSceneScript::Build() {
  auto* canvas = engine::RectTransform::create("ReportCanvas");
  canvas->game_object()->add_component<engine::Canvas>();
  auto* scaler = canvas->game_object()->add_component<engine::CanvasScaler>();
  // Sizes and positions below are in units of this 1080 by 1920 layout.
  scaler->reference_resolution = {1080, 1920};
  canvas->game_object()->add_component<engine::GraphicRaycaster>();

  auto* backdrop = engine::RectTransform::create("Backdrop", canvas->transform());
  backdrop->stretch();
  auto* space = backdrop->game_object()->add_component<engine::ui::Image>();
  space->sprite = ArtList::GetSprite("ui/hud/space-background");
  // Decoration only: neither the backdrop nor the panel should catch touches.
  space->raycast_target = false;

  engine::RectTransform* window = PlainWidgets::Place(*canvas, "Window", {0, 160}, {940, 1040});
  auto* panel = window->game_object()->add_component<engine::ui::Image>();
  panel->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
  panel->type = engine::ui::Image::Type::Sliced;
  panel->raycast_target = false;

  auto* report = engine::GameObject::create("ReportSceneScript")->add_component<ReportSceneScript>();
  report->titleText =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*window, "Title", {0, 380}, {820, 170}, 60));
  report->messageText =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*window, "Message", {0, 80}, {820, 400}, 44));
  // The button holds a handle instead of the raw pointer, so a press after the component is gone
  // does nothing.
  engine::Handle<ReportSceneScript> self(report);
  PlainWidgets::Button(
      *window, "SendReport", Localizator::Translate(SendKey), {0, -300}, {560, 150}, PopupTemplates::ButtonArt,
      [self] {
        if (self) self->SendReport();
      },
      52);
  // Starts empty and stays so until the first SendReport.
  report->statusLine =
      engine::Handle<engine::Text>(PlainWidgets::Text(*canvas, "Status", "", {0, -640}, {960, 440}, 38));
  return report;
}

// shownText is set even when there is no message widget, so ShownText() still answers.
void ReportSceneScript::awake() {
  // The failure's text is for the developer: it is in the log, and so in the report.
  shownText = Localizator::Translate(MessageKey);
  if (titleText) titleText->set_text(Localizator::Translate(TitleKey));
  if (messageText) messageText->set_text(shownText);
}

// Each press reads the save bytes again, and the new result replaces the previous status. The text
// is kept in statusText even without a status widget.
void ReportSceneScript::SendReport() {
  statusText = ReportDeliveryText::Of(ReportController::SendReport(SaveController::GetSaveBytes()));
  if (statusLine) statusLine->set_text(statusText);
}
