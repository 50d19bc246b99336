#include "kit/popups/LinkNoticePopup.h"

#include "engine/core/Templates.h"
#include "engine/services/Platform.h"
#include "kit/Localizator.h"
#include "kit/helpers/PathLines.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {
// The address in a colour of its own, so it reads as the thing to type.
constexpr engine::Color kAddressColor{0.16f, 0.36f, 0.72f, 1};
}  // namespace

void LinkNoticePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<LinkNoticePopup>(
      TemplatePath, {820, 680}, [](LinkNoticePopup& popup, engine::RectTransform& window) {
        popup.messageText =
            engine::Handle<engine::Text>(PopupTemplates::AddPlainText(window, "Message", {0, 175}, {740, 220}, 44));
        engine::Text* address = PopupTemplates::AddPlainText(window, "Address", {0, -45}, {740, 180}, 40);
        address->color = kAddressColor;
        popup.addressText = engine::Handle<engine::Text>(address);
        PopupTemplates::AddOk(popup, window, {0, -245});
      });
}

LinkNoticePopup* LinkNoticePopup::OpenLink(const std::string& url) {
  // The engine refuses anything but a plain web or mail address; the player still learns where it leads.
  const bool opened = engine::Platform::open_url(url);
  RegisterTemplate();
  IPopupController* popups = PopupSystem::Instance();
  LinkNoticePopup* popup = popups ? popups->OpenPopup<LinkNoticePopup>() : nullptr;
  if (popup) popup->SetLink(url, opened);
  return popup;
}

void LinkNoticePopup::SetLink(const std::string& url, bool opened) {
  if (messageText) messageText->set_text(Localizator::Translate(opened ? OpeningKey : NotOpenedKey));
  if (addressText) addressText->set_text(PathLines::Wrap(url, 34));
}
