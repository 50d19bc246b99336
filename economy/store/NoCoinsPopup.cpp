/*
 * Registers the template of the "no coins" popup and opens it through the popup system.
 */
#include "economy/store/NoCoinsPopup.h"

#include "board/CoinFromBundle.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

// The early return makes repeated calls harmless, so Open can call this each time.
void NoCoinsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoCoinsPopup>(
      TemplatePath, {820, 620}, [](NoCoinsPopup& popup, engine::RectTransform& window) {
        // The coins missing are the open planet's.
        CoinFromBundle::AddTo(*PopupTemplates::AddPicture(window, "Coins", {0, 170}, {150, 150}, "ui/currency/coin"));
        PopupTemplates::AddText(window, "noCoins", {0, 10}, {760, 110}, 46);
        PopupTemplates::AddText(window, "noCoinsText", {0, -90}, {740, 100}, 34);
        PopupTemplates::AddOk(popup, window, {0, -215});
      });
}

// Registers the template before asking for the popup, since OpenPopup builds from it. Null without
// a popup system, so callers test the result.
NoCoinsPopup* NoCoinsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<NoCoinsPopup>();
}
