/*
 * Builds the report window and carries out its two buttons: Send raises an event, while Close
 * either closes the popup or quits the game. Show sets the flag that decides between the two, so
 * an instance that never went through Show quits.
 */
#include "ui/popups/ReportPopup.h"

#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "ui/GuiEvents.h"
#include "ui/popups/PopupTemplates.h"

void ReportPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ReportPopup>(TemplatePath, {800, 520},
                                        [](ReportPopup& popup, engine::RectTransform& window) {
                                          PopupTemplates::AddText(window, "reportText", {0, 110}, {740, 200}, 44);
                                          // The button callbacks hold a handle and test it at each
                                          // press, so a press after the popup is gone does
                                          // nothing.
                                          engine::Handle<ReportPopup> self(&popup);
                                          PopupTemplates::AddButton(window, "reportSend", {-180, -150},
                                                                    [self] {
                                                                      if (self) self->SendReport();
                                                                    })
                                              ->game_object()
                                              ->set_name("Send");
                                          PopupTemplates::AddButton(
                                              window, "close", {180, -150},
                                              [self] {
                                                if (self) self->Hide();
                                              },
                                              PopupTemplates::NoButtonArt)
                                              ->game_object()
                                              ->set_name("Close");
                                        });
}

void ReportPopup::Show() {
  // Set before the base class shows the popup, so a Hide call made during showing already closes
  // instead of quitting.
  isInGame = true;
  BasePopup::Show();
}

void ReportPopup::SendReport() {
  GuiEvents::ReportSendTappedEvent.invoke();
}

// The flag is never cleared, so after one Show each later Hide takes the closing branch.
void ReportPopup::Hide() {
  if (isInGame)
    Close();
  else
    engine::Platform::quit();
}
