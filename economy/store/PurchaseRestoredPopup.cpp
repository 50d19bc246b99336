/*
 * Registers the template of a fixed notice with one OK button; a second registration is skipped.
 */
#include "economy/store/PurchaseRestoredPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"

void PurchaseRestoredPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<PurchaseRestoredPopup>(
      TemplatePath, {760, 460}, [](PurchaseRestoredPopup& popup, engine::RectTransform& window) {
        // The callback can outlive the popup, so it captures a handle and tests it before pressing
        // yes, which a raw pointer would not allow.
        engine::Handle<PurchaseRestoredPopup> self(&popup);
        PopupTemplates::AddText(window, "purchasesRestored", {0, 70}, {700, 160}, 48);
        PopupTemplates::AddButton(window, "ok", {0, -120},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}
