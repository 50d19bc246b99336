/*
 * Puts a chest tile in the store and decides on each tap what it gives. The saved timer is the
 * whole state: none gives the first gift, a finished one a later reward, a running one nothing.
 * Refresh reads it into the member, TakeChest acts on that, and both gifts start a new lock before
 * they open the rewards popup.
 */
#include "economy/sinks/RewardStoreLootBox.h"

#include "core/time/TimeController.h"
#include "economy/sinks/SinkRewards.h"
#include "economy/store/StoreElemLayout.h"
#include "economy/store/TakeRewardsPopup.h"
#include "engine/ui/Image.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

RewardStoreLootBox* RewardStoreLootBox::Build(engine::RectTransform& parent, engine::Vector2 position) {
  auto* tile = engine::RectTransform::create("LootBox", parent.transform());
  tile->set_size(StoreElemLayout::TileSize);
  tile->set_anchored_position(position);
  auto* face = tile->game_object()->add_component<engine::ui::Image>();
  face->sprite = ArtList::GetSprite("ui/popup/panel-inner");
  face->type = engine::ui::Image::Type::Sliced;
  face->raycast_target = false;
  auto* box = tile->game_object()->add_component<RewardStoreLootBox>();
  box->diamondSprite = SinkRewards::DiamondSprite();
  PopupTemplates::AddPicture(*tile, "Chest", {-340, 0}, {170, 170}, "board/pack-box");
  PopupTemplates::AddText(*tile, "lootBoxTitle", {-60, 0}, {380, 100}, 44);
  engine::Handle<RewardStoreLootBox> self(box);
  engine::Button* open = PopupTemplates::AddButton(*tile, "lootBoxOpen", {280, 0}, [self] {
    if (self) self->TakeChest();
  });
  open->game_object()->set_name("Open");
  // The locked look lies over the button and takes its taps.
  auto* locked = engine::RectTransform::create("Locked", tile->transform());
  locked->set_size({300, 110});
  locked->set_anchored_position({280, 0});
  auto* lockFace = locked->game_object()->add_component<engine::ui::Image>();
  lockFace->sprite = ArtList::GetSprite("ui/buttons/grey");
  lockFace->type = engine::ui::Image::Type::Sliced;
  PopupTemplates::AddPicture(*locked, "Lock", {-110, 0}, {70, 70}, "ui/icons/lock");
  box->timerText = engine::Handle<engine::Text>(PlainWidgets::Text(*locked, "Timer", "", {35, 0}, {220, 100}, 40));
  // Hidden until Refresh finds a running timer.
  locked->game_object()->set_active(false);
  box->lockedButton = locked->game_object()->handle();
  return box;
}

void RewardStoreLootBox::Refresh() {
  ITimeController& time = TimeController::Instance();
  rewardStoreLootboxTimer = time.GetTimer(TypeTimer::RewardStoreLootbox);
  // A finished timer can still exist until StartLock replaces it, so existence alone does not mean
  // locked.
  const bool locked = rewardStoreLootboxTimer && !rewardStoreLootboxTimer->IsDone;
  if (lockedButton) lockedButton->set_active(locked);
  if (locked && timerText)
    timerText->set_text(GameHelper::GetTimeStringLikeTimer(time.GetTimeLeft(*rewardStoreLootboxTimer), false, true));
}

void RewardStoreLootBox::TakeChest() {
  // The lock as it stands now, not as the last frame saw it.
  Refresh();
  // A running timer matches neither branch and the tap does nothing. This also stops a second tap
  // right after a gift, since StartLock has just made a new timer.
  if (!rewardStoreLootboxTimer)
    GiveFirstGift();
  else if (rewardStoreLootboxTimer->IsDone)
    GiveLaterReward();
}

void RewardStoreLootBox::GiveFirstGift() {
  rewardsList.clear();
  // At an income of 10 this asks for 3600 coins.
  rewardsList.push_back(SinkRewards::GrantCoins(SinkRewards::Income() * FirstGiftIncomeSeconds));
  rewardsList.push_back(SinkRewards::GrantDiamonds(FirstGiftDiamonds, true));
  // Has to follow the push of the diamonds directly: back() is the latest item, and after the next
  // push it would be the creature.
  rewardsList.back().RewardSprite = diamondSprite;
  rewardsList.push_back(SinkRewards::GrantCreature(SinkRewards::DrawCreatureId(), false));
  StartLock();
  TakeRewardsPopup::Open(rewardsList);
}

void RewardStoreLootBox::GiveLaterReward() {
  rewardsList.clear();
  const SinkRewards::ChestReward reward = SinkRewards::Roll();
  rewardsList.push_back(SinkRewards::Grant(reward, SinkRewards::Payer::LootBox));
  // Other kinds keep the sprite that came with their item.
  if (reward.kind == SinkRewards::ChestReward::Kind::Diamonds) rewardsList.back().RewardSprite = diamondSprite;
  StartLock();
  TakeRewardsPopup::Open(rewardsList);
}

void RewardStoreLootBox::StartLock() {
  ITimeController& time = TimeController::Instance();
  // The finished timer goes before the new one is made, so that the lookup by type in Refresh does
  // not meet the old one. The new lock runs 14400 seconds, which is four hours.
  if (rewardStoreLootboxTimer) time.DestroyTimer(rewardStoreLootboxTimer);
  rewardStoreLootboxTimer = time.CreateTimer(TypeTimer::RewardStoreLootbox, lockTime);
}
