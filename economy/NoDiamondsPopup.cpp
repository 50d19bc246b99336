#include "economy/NoDiamondsPopup.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/art/ArtList.h"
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
        auto* icon = engine::RectTransform::create("Diamond", window.transform());
        icon->set_size({140, 140});
        icon->set_anchored_position({0, 150});
        auto* picture = icon->game_object()->add_component<engine::ui::Image>();
        picture->sprite = ArtList::GetSprite("ui/currency/diamond");
        picture->preserve_aspect = true;
        picture->raycast_target = false;
        PopupTemplates::AddText(window, "noDiamonds", {0, -10}, {740, 120}, 48);
        engine::Handle<NoDiamondsPopup> self(&popup);
        PopupTemplates::AddButton(window, "ok", {0, -180},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}

NoDiamondsPopup* NoDiamondsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<NoDiamondsPopup>();
}
