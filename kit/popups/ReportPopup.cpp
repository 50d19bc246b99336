/*
 * Builds the report popup's template and serves its two buttons. Sending only raises a global
 * event; whoever handles it reports back through ShowStatus, which writes into the text that the
 * template builder stored in statusText. Show and Hide share one flag that tells a popup opened by
 * the system from one placed in a scene.
 */
#include "kit/popups/ReportPopup.h"

#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupTemplates.h"

void ReportPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  // Room under the buttons for how the sending went: a saved report's path takes a few lines.
  PopupTemplates::Register<ReportPopup>(
      TemplatePath, {860, 900}, [](ReportPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "reportText", {0, 300}, {780, 200}, 44);
        engine::Handle<ReportPopup> self(&popup);
        PopupTemplates::AddButton(window, "reportSend", {-180, 120},
                                  [self] {
                                    if (self) self->SendReport();
                                  })
            ->game_object()
            ->set_name("Send");
        PopupTemplates::AddButton(
            window, "close", {180, 120},
            [self] {
              if (self) self->Hide();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("Close");
        popup.statusText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Status", {0, -210}, {780, 420}, 36));
      });
}

void ReportPopup::Show() {
  // Set before the base call, so whatever the opening runs already finds the popup marked as in
  // game.
  isInGame = true;
  BasePopup::Show();
}

void ReportPopup::SendReport() { GuiEvents::ReportSendTappedEvent.invoke(); }

void ReportPopup::ShowStatus(const std::string& text) {
  if (statusText) statusText->set_text(text);
}

std::string ReportPopup::StatusText() const { return statusText ? statusText->get_text() : std::string(); }

void ReportPopup::Hide() {
  // A popup that never went through Show still has the false of its declaration, and so takes the
  // quitting branch.
  if (isInGame)
    Close();
  else
    engine::Platform::quit();
}
