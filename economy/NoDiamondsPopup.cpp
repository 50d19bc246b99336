/*
 * Builds a popup with four store tiles and listens to the store's purchases while it is open. The
 * template's lambda creates the tiles in the order of GoodsKeys, and Initializing relies on that
 * order when it hands each tile its key. A completed purchase reaches BuyComplite, which may grant
 * the free diamond and then closes the popup; Disposing ends the subscription.
 */
#include "economy/NoDiamondsPopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "economy/StoreController.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreElemLayout.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void NoDiamondsPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NoDiamondsPopup>(
      TemplatePath, {1000, 1360}, [](NoDiamondsPopup& popup, engine::RectTransform& window) {
        // It opens over the offer that asked for the diamonds: a dim sets it apart.
        auto* dim = engine::RectTransform::create("Dim", window.transform()->parent());
        dim->stretch();
        dim->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
        dim->transform()->set_as_first_sibling();
        PopupTemplates::AddPicture(window, "Diamond", {0, 560}, {120, 120}, "ui/currency/diamond");
        PopupTemplates::AddText(window, "noDiamonds", {0, 430}, {900, 110}, 46)->game_object()->set_name("Title");
        // The tiles start under the title.
        for (std::size_t i = 0; i < popup.GoodsKeys.size(); ++i) {
          const bool free = i == 0;
          // Tiles are 212 apart, going down: -330, -542, -754 and -966. The first is the free one.
          popup.StoreElems[i] = engine::Handle<StoreElem>(StoreElemLayout::Create(
              window, popup.GoodsKeys[i], {0, -330 - static_cast<float>(i) * 212}, free, TypeAdWarning::NoDiamond));
        }
        // This is the first tile's own text, kept so that Initializing can write the free amount
        // into it.
        popup.diamondCount = popup.StoreElems[0]->moneyVisual;
        PopupTemplates::AddOk(popup, window, {0, -600});
      });
}

NoDiamondsPopup* NoDiamondsPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<NoDiamondsPopup>();
}

void NoDiamondsPopup::Initializing() {
  for (std::size_t i = 0; i < StoreElems.size(); ++i) {
    StoreElem* tile = StoreElems[i].get();
    if (!tile) continue;
    tile->SetStoreGoodsKey(GoodsKeys[i]);
    tile->Init();
    tile->RefreshImage();
  }
  // The handler captures a handle, not a bare pointer, so it can tell when the popup is gone.
  engine::Handle<NoDiamondsPopup> self(this);
  // After its tiles, which subscribed in their Init.
  completeToken =
      StoreController::Instance().BuyCompliteEvent.add([self](int count, TypeMoney typeMoney, const std::string& id) {
        if (self) self->BuyComplite(count, typeMoney, id);
      });
  // Written last, after the tile that owns this text has set itself up.
  if (diamondCount) diamondCount->set_text("+1");
}

void NoDiamondsPopup::BuyComplite(int count, TypeMoney typeMoney, const std::string& id) {
  // Only the free diamond is granted here, to the balance and to the safe alike; for other
  // products this handler just closes the popup.
  if (id == "Diamond_Free" && PlayerData::DataResources) {
    PlayerData::DataResources->AddMoney(count, typeMoney, false);
    PlayerData::DataResources->AddDiamondsInSafe(count);
    // The store's handler saved before this grant.
    PlayerData::Save(true);
  }
  Close();
}

void NoDiamondsPopup::Disposing() {
  // The token is zeroed before the removal runs, so a repeated call finds 0 and does nothing.
  if (completeToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(completeToken, 0));
}
