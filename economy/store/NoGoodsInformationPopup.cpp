/*
 * Builds a one-message popup whose text is filled in by whoever opens it: the template creates the
 * text and stores its handle, and SetData later writes the translated message through it.
 */
#include "economy/store/NoGoodsInformationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/Localizator.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"

void NoGoodsInformationPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoGoodsInformationPopup>(
      TemplatePath, {760, 480}, [](NoGoodsInformationPopup& popup, engine::RectTransform& window) {
        // The button's callback holds a handle rather than a raw pointer, so a press after the
        // popup is gone does nothing.
        engine::Handle<NoGoodsInformationPopup> self(&popup);
        auto* message = PopupTemplates::AddText(window, "", {0, 70}, {700, 200}, 44);
        // The message is set by its opener.
        message->game_object()->remove_component(message->game_object()->get_component<LocalizeText>());
        popup.message = engine::Handle<engine::Text>(message);
        PopupTemplates::AddButton(window, "ok", {0, -130},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}

// Without a built text the call is dropped, so it belongs after the popup is opened.
void NoGoodsInformationPopup::SetData(const std::string& text) {
  if (message) message->set_text(Localizator::Translate(text));
}
