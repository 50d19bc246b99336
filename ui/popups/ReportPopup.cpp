#include "ui/popups/ReportPopup.h"

#include "engine/core/Templates.h"
#include "ui/popups/PopupTemplates.h"

void ReportPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<ReportPopup>(TemplatePath, {800, 460},
                                        [](ReportPopup& popup, engine::RectTransform& window) {
                                          PopupTemplates::AddText(window, "reportText", {0, 80}, {740, 200}, 44);
                                          engine::Handle<ReportPopup> self(&popup);
                                          PopupTemplates::AddButton(window, "ok", {0, -140},
                                                                    [self] {
                                                                      if (self) self->PressYes();
                                                                    })
                                              ->game_object()
                                              ->set_name("Ok");
                                        });
}
