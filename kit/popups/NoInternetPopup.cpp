/*
 * Builds a notice with one text and an OK button; the button calls PressYes, and this class adds
 * no step of its own to that answer.
 */
#include "kit/popups/NoInternetPopup.h"

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void NoInternetPopup::RegisterTemplate() {
  // Repeated calls are fine: the first registration under this path stays.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoInternetPopup>(TemplatePath, {800, 420},
                                            [](NoInternetPopup& popup, engine::RectTransform& window) {
                                              PopupTemplates::AddText(window, "noInternet", {0, 80}, {740, 160}, 48);
                                              // Captured by value and tested at the press: the
                                              // reference to the popup may be dead by then, the
                                              // handle just turns null.
                                              engine::Handle<NoInternetPopup> self(&popup);
                                              PopupTemplates::AddButton(window, "ok", {0, -120},
                                                                        [self] {
                                                                          if (self) self->PressYes();
                                                                        })
                                                  ->game_object()
                                                  ->set_name("Ok");
                                            });
}
