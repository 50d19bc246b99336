/*
 * Builds the warning window in code and turns its two buttons and the back key into one answer,
 * confirm or cancel. SetCallbacks arms the popup by clearing the answered flag. The first answer
 * raises the flag, and further ones return at once until SetCallbacks runs again.
 */
#include "services/ads/AdsWarningPopup.h"

#include <utility>

#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void AdsWarningPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<AdsWarningPopup>(TemplatePath, {860, 500},
                                            [](AdsWarningPopup& popup, engine::RectTransform& window) {
                                              PopupTemplates::AddText(window, "adsWarning", {0, 90}, {800, 220}, 44);
                                              // The buttons keep a handle and test it on each
                                              // press, so a press that comes after the popup is
                                              // gone does nothing.
                                              engine::Handle<AdsWarningPopup> self(&popup);
                                              PopupTemplates::AddButton(window, "watchAds", {-180, -150},
                                                                        [self] {
                                                                          if (self) self->WatchAds();
                                                                        })
                                                  ->game_object()
                                                  ->set_name("Watch");
                                              PopupTemplates::AddButton(
                                                  window, "cancel", {180, -150},
                                                  [self] {
                                                    if (self) self->Cancel();
                                                  },
                                                  PopupTemplates::NoButtonArt)
                                                  ->game_object()
                                                  ->set_name("Cancel");
                                            });
}

void AdsWarningPopup::SetCallbacks(std::function<void()> confirm, std::function<void()> cancel) {
  confirmCallback = std::move(confirm);
  cancelCallback = std::move(cancel);
  answered = false;
}

void AdsWarningPopup::WatchAds() {
  if (answered) return;
  // Raised before the callback runs, so a second press, or one caused by the callback itself,
  // can't answer twice.
  answered = true;
  if (confirmCallback) confirmCallback();
  Close();
}

void AdsWarningPopup::Cancel() {
  if (answered) return;
  answered = true;
  if (cancelCallback) cancelCallback();
  Close();
}

// Unlike Cancel it doesn't call Close. After either button has answered, the cancel callback is
// not run again.
void AdsWarningPopup::OnPressNo() {
  if (answered) return;
  answered = true;
  if (cancelCallback) cancelCallback();
}
