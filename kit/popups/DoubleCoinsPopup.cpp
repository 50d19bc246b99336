/*
 * Builds the double-coins notice, opens it and prepares it on opening. Open registers the template
 * before asking the controller, which throws for a type without one; Initializing then refreshes
 * the income and the message.
 */
#include "kit/popups/DoubleCoinsPopup.h"

#include "core/PlayerData.h"
#include "engine/core/Templates.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void DoubleCoinsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<DoubleCoinsPopup>(
      TemplatePath, {860, 640}, [](DoubleCoinsPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddPicture(window, "Glow", {0, 150}, {300, 300}, "ui/popup/rays");
        PopupTemplates::AddPicture(window, "X2", {0, 150}, {200, 200}, "ui/icons/x2");
        engine::Text* message = PopupTemplates::AddText(window, "NewBalance.Multicoins", {0, -60}, {780, 160}, 44);
        message->game_object()->set_name("Message");
        // Kept so that Initializing can write the message again on the opened popup.
        popup.textMessage = engine::Handle<engine::Text>(message);
        PopupTemplates::AddOk(popup, window, {0, -220});
      });
}

DoubleCoinsPopup* DoubleCoinsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<DoubleCoinsPopup>();
}

void DoubleCoinsPopup::Initializing() {
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  // Translated at each opening, so the text does not stay in the language the template was built
  // with.
  if (textMessage) textMessage->set_text(Localizator::Translate("NewBalance.Multicoins"));
}
