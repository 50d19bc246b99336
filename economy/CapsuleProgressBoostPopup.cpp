/*
 * Builds the popup's template once and connects its buttons to the boost rules, which live in
 * NewCurrencySinksHelper. The template holds a free and a paid button, and Initializing picks the
 * one to show. Both lead to the same purchase call, so the helper and not the pressed button
 * decides what the boost costs.
 */
#include "economy/CapsuleProgressBoostPopup.h"

#include "economy/NewCurrencySinksHelper.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupTemplates.h"

void CapsuleProgressBoostPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<CapsuleProgressBoostPopup>(
      TemplatePath, {860, 820}, [](CapsuleProgressBoostPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "capsuleBoostTitle", {0, 300}, {800, 110}, 52);
        PopupTemplates::AddPicture(window, "Capsule", {0, 110}, {240, 240}, "board/capsule-boost");
        PopupTemplates::AddText(window, "capsuleBoostText", {0, -80}, {780, 140}, 40);
        // The button callbacks keep a handle, not the popup reference, so a press after the popup
        // is gone does nothing.
        engine::Handle<CapsuleProgressBoostPopup> self(&popup);
        auto buy = [self] {
          if (self) self->BuyCapsuleProgressBoost();
        };
        engine::Button* free = PopupTemplates::AddButton(window, "capsuleBoostFree", {-170, -280}, buy);
        free->game_object()->set_name("Free");
        popup.freeButton = free->game_object()->handle();
        // Same place as the free button: the two would cover each other if Initializing did not
        // leave exactly one of them active.
        engine::Button* paid = PopupTemplates::AddButton(window, "capsuleBoostBuy", {-170, -280}, buy);
        paid->game_object()->set_name("Buy");
        PopupTemplates::AddPicture(*paid->game_object()->get_component<engine::RectTransform>(), "Diamond", {110, 0},
                                   {64, 64}, "ui/currency/diamond");
        popup.buyButton = paid->game_object()->handle();
        PopupTemplates::AddButton(
            window, "close", {170, -280},
            [self] {
              if (self) self->PressNo();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("No");
      });
}

void CapsuleProgressBoostPopup::Initializing() {
  const bool free = NewCurrencySinksHelper::HasFreeCapsuleProgressBoost();
  if (freeButton) freeButton->set_active(free);
  if (buyButton) buyButton->set_active(!free);
}

void CapsuleProgressBoostPopup::BuyCapsuleProgressBoost() {
  // Closes only when the helper reports that the boost was granted.
  if (NewCurrencySinksHelper::GetCapsuleProgressBoost()) Close();
}

void CapsuleProgressBoostPopup::OnPressNo() { NewCurrencySinksHelper::SkipCapsuleProgressBoost(); }
