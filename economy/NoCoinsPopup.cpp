/*
 * Builds the no-coins window in code and opens it through the popup system. Open registers the
 * template on demand, so callers need no setup, and the lambda lays out the dim, the picture, the
 * text and the two buttons.
 */
#include "economy/NoCoinsPopup.h"

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

void NoCoinsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoCoinsPopup>(
      TemplatePath, {860, 560}, [](NoCoinsPopup& popup, engine::RectTransform& window) {
        // It may open over the shop that asked: a dim sets it apart.
        auto* dim = engine::RectTransform::create("Dim", window.transform()->parent());
        dim->stretch();
        dim->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
        // The dim shares the window's parent; as first sibling it lies behind the window instead
        // of covering it.
        dim->transform()->set_as_first_sibling();
        PopupTemplates::AddPicture(window, "Coin", {0, 160}, {120, 120}, "ui/currency/coin");
        PopupTemplates::AddText(window, "noCoins", {0, 20}, {780, 140}, 46);
        PopupTemplates::AddYesNo(popup, window, "ok", "cancel");
      });
}

NoCoinsPopup* NoCoinsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<NoCoinsPopup>();
}
