/*
 * Builds the window that asks before a restart and fills in its two reward texts. RegisterTemplate
 * describes the window under its path and stores handles to the two value texts; Initializing
 * later writes the fixed amber amount and the restart bonus from Balance into them.
 */
#include "events/world/info/EventResetPlanetPopup.h"

#include <fmt/format.h>

#include "engine/core/Templates.h"
#include "events/world/Balance.h"
#include "kit/popups/PopupTemplates.h"

void EventResetPlanetPopup::RegisterTemplate() {
  // A path that is already registered is left alone, so callers may repeat this call before each
  // opening.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventResetPlanetPopup>(
      TemplatePath, {800, 720}, [](EventResetPlanetPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "RaptorsEvent.ResetPlanetPopup.Title", {0, 270}, {740, 100}, 50);
        PopupTemplates::AddText(window, "RaptorsEvent.ResetPlanetPopup.Message", {0, 140}, {740, 140}, 36);
        // A restart starts with 1000 amber more than a season does.
        PopupTemplates::AddPicture(window, "Amber", {-200, -20}, {90, 90}, "ui/currency/amber");
        popup.moneyRewardText = engine::Handle<engine::Text>(
            PopupTemplates::AddPlainText(window, "MoneyReward", {-60, -20}, {200, 90}, 52));
        PopupTemplates::AddPicture(window, "AmberRate", {110, -20}, {90, 90}, "ui/currency/amber");
        popup.precentRewardText = engine::Handle<engine::Text>(
            PopupTemplates::AddPlainText(window, "PrecentReward", {240, -20}, {200, 90}, 52));
        PopupTemplates::AddYesNo(popup, window, "RaptorsEvent.ResetPlanetPopup.Yes", "close");
      });
}

void EventResetPlanetPopup::Initializing() {
  if (moneyRewardText) moneyRewardText->set_text(MoneyReward);
  // The share becomes a whole percent and the cast drops the fraction: 0.125 gives 12.5, shown as
  // "+12%".
  const int percent = static_cast<int>(EventWorld::Balance::GetBonusPercentsAmbersForRestart() * 100);
  if (precentRewardText) precentRewardText->set_text(fmt::format("+{0}%", percent));
}
