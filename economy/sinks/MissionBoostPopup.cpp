/*
 * Lays out the boost offer once as a template and sells the boost from it. Initializing writes the
 * current price into the text that the layout left empty, and the two buttons lead to
 * BuyMissionBoost or PressNo.
 */
#include "economy/sinks/MissionBoostPopup.h"

#include <string>

#include "economy/NewCurrencySinksHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

void MissionBoostPopup::RegisterTemplate() {
  // A repeated registration is ignored, so this can be called before each opening.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<
      MissionBoostPopup>(TemplatePath, {860, 760}, [](MissionBoostPopup& popup, engine::RectTransform& window) {
    // The buttons hold a handle instead of the reference, so a press after the popup is gone does
    // nothing.
    engine::Handle<MissionBoostPopup> self(&popup);
    PopupTemplates::AddText(window, "missionBoostTitle", {0, 260}, {800, 110}, 52);
    PopupTemplates::AddPicture(window, "Missions", {0, 80}, {220, 220}, "ui/icons/missions");
    PopupTemplates::AddText(window, "missionBoostText", {0, -90}, {780, 130}, 40);
    engine::Button* buy = PopupTemplates::AddButton(window, "missionBoostBuy", {-170, -250}, [self] {
      if (self) self->BuyMissionBoost();
    });
    buy->game_object()->set_name("Buy");
    engine::RectTransform* buyRect = PlainWidgets::RectOf(*buy);
    popup.priceText = engine::Handle<engine::Text>(PlainWidgets::Text(*buyRect, "Price", "", {85, 0}, {60, 100}, 44));
    PopupTemplates::AddPicture(*buyRect, "Diamond", {125, 0}, {50, 50}, "ui/currency/diamond");
    PopupTemplates::AddButton(
        window, "close", {170, -250},
        [self] {
          if (self) self->PressNo();
        },
        PopupTemplates::NoButtonArt)
        ->game_object()
        ->set_name("No");
  });
}

void MissionBoostPopup::Initializing() {
  if (priceText) priceText->set_text(std::to_string(static_cast<int>(NewCurrencySinksHelper::MissionBoostPrice())));
}

void MissionBoostPopup::BuyMissionBoost() {
  // A purchase that fails leaves the popup open and the handler unraised. On success the handler
  // runs before Close, while the popup still stands.
  if (!NewCurrencySinksHelper::GetMissionBoost()) return;
  if (MissionBoostBuyHandler) MissionBoostBuyHandler();
  Close();
}
