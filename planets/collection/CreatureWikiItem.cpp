/*
 * Switches a creature cell between closed and opened, pays its waiting diamond and answers taps.
 * SetActive(true) looks up the collection item, and SetVisible and HasWaitingReward work from that
 * pointer, so a cell never opened holds no reward. SetVisible pays; Press only shows the card and
 * fades the glow.
 */
#include "planets/collection/CreatureWikiItem.h"

#include "core/PlayerData.h"
#include "kit/popups/PopupSystem.h"
#include "planets/collection/MainGameWikiDetailData.h"
#include "planets/collection/WikiDetailPopup.h"

void CreatureWikiItem::SetActive(bool value) {
  WikiItem::SetActive(value);
  if (question) question->set_active(!value);
  if (!value) {
    if (creature) creature->SetActive(false);
    return;
  }
  if (creature) {
    creature->SetActualSprite();
    creature->SetActive(true);
  }
  item = PlayerData::DataProgress
             ? PlayerData::DataProgress->CreatureCollection().GetCollectionItem(GetId(), GetTypeRace())
             : nullptr;
  if (!item || !item->HasReward) return;
  if (glow) glow->ShowGlow();
  if (rewardIcon) {
    rewardIcon->game_object()->set_active(true);
    rewardIcon->SetType(TypeMoney::Diamond);
  }
}

void CreatureWikiItem::SetVisible(bool value) {
  if (!value || !item || !item->HasReward) return;
  // Cleared before paying, so a repeated call returns at the check above and the diamond is added
  // once.
  item->HasReward = false;
  if (glow) glow->DisableGlow();
  if (rewardIcon && rewardCanvas) rewardIcon->Collect(*rewardCanvas);
  if (PlayerResourcesDataWrapper* money = PlayerData::DataResources.get()) {
    money->AddMoney(1, TypeMoney::Diamond, true);
    money->AddDiamondsInSafe(1);
  }
}

void CreatureWikiItem::Press() {
  const bool glowing = glow && glow->game_object()->active_self();
  // While the glow shows, the tap opens the card even on a cell that has an event button.
  if (gameEventWikiOpeningButton && !glowing) {
    gameEventWikiOpeningButton->PressOnButton();
    return;
  }
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  WikiDetailPopup::RegisterTemplate();
  if (auto* card = popups->OpenPopup<WikiDetailPopup>())
    card->SetWikiDetailData(MainGameWikiDetailData(GetId(), GetTypeRace()));
  // The diamond itself comes only when the cell is scrolled into view.
  if (glowing) glow->DisableGlow();
}
