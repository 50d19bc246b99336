#include "economy/NoDiamondsPopup.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupSystem.h"
#include "ui/popups/PopupTemplates.h"

void NoDiamondsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoDiamondsPopup>(
      TemplatePath, {800, 560}, [](NoDiamondsPopup& popup, engine::RectTransform& window) {
        // It opens over the offer that asked for the diamonds: a dim sets it apart.
        auto* dim = engine::RectTransform::create("Dim", window.transform()->parent());
        dim->stretch();
        dim->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
        dim->transform()->set_as_first_sibling();
        PopupTemplates::AddPicture(window, "Diamond", {0, 150}, {140, 140}, "ui/currency/diamond");
        PopupTemplates::AddText(window, "noDiamonds", {0, -10}, {740, 120}, 48);
        PopupTemplates::AddOk(popup, window, {0, -180});
      });
}

NoDiamondsPopup* NoDiamondsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<NoDiamondsPopup>();
}
