/*
 * Runs the diamond store window: sets up its tiles and sections, grants the free diamond and
 * scrolls to the requested section. The OpenTo methods only record a target in pos; Step, run at
 * the end of Initializing and on every update, moves the scroller there until it has arrived. The
 * purchase listener added in Initializing is taken off by Close or Disposing, whichever comes
 * first.
 */
#include "economy/store/StoreDiamondPopup.h"

#include <cmath>

#include "core/PlayerData.h"
#include "economy/StoreController.h"
#include "economy/shops/CoinsShopContainer.h"
#include "economy/store/BoostersInappContainer.h"
#include "economy/store/SaleInappsContainer.h"
#include "economy/store/StoreDiamondPopupLayout.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreServices.h"
#include "engine/core/Templates.h"
#include "kit/IMainScreen.h"
#include "kit/ITopPanel.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

void StoreDiamondPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<StoreDiamondPopup>(TemplatePath, StoreDiamondPopupLayout::WindowSize,
                                              &StoreDiamondPopupLayout::Build);
}

// Tests each tile's own switch, not its parents', so a tile inside a hidden section still counts.
std::vector<engine::Handle<StoreElem>> StoreDiamondPopup::Tiles() const {
  std::vector<engine::Handle<StoreElem>> tiles;
  for (StoreElem* tile : game_object()->get_components_in_children<StoreElem>(true))
    if (tile->game_object()->active_self()) tiles.emplace_back(tile);
  return tiles;
}

void StoreDiamondPopup::Initializing() {
  if (IMainScreen* gui = IMainScreen::Instance())
    if (ITopPanel* top = gui->GetTopPanel()) top->SetAsMain(true);
  // Tiles come before the sections: the sale section asks its tiles for their catalogue row, which
  // must be looked up by then.
  for (const auto& tile : Tiles())
    if (tile) {
      tile->Init();
      tile->RefreshImage();
    }
  IStoreLogic& store = StoreController::Instance();
  store.SetSounds(fineBuySound, badBuySound);
  engine::Handle<StoreDiamondPopup> self(this);
  // The token is kept so that Close and Disposing can remove exactly this handler.
  completeToken = store.BuyCompliteEvent.add([self](int count, TypeMoney typeMoney, const std::string& id) {
    if (self) self->BuyComplite(count, typeMoney, id);
  });
  if (coinsShopContainer) coinsShopContainer->Init(this);
  if (boostersInappContainer) boostersInappContainer->Init();
  if (saleInappsContainer) saleInappsContainer->Init();
  RefreshDiamondsInSafe();
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().add(this, [self] {
      if (self) self->RefreshDiamondsInSafe();
    });
  // A world without a section leaves its slot empty, which OpenToCoins and OpenToEventInapps test.
  // They see the sections only after this loop.
  if (contentTransform)
    for (int world = 0; world < EventWorldsCount; ++world)
      if (engine::RectTransform* section = StoreServices::CreateEventSection(world, *contentTransform, *this))
        eventInappsContainers[static_cast<std::size_t>(world)] = engine::Handle<engine::RectTransform>(section);
  Step();
}

void StoreDiamondPopup::RefreshDiamondsInSafe() {
  if (diamondsInSafe && PlayerData::DataResources)
    diamondsInSafe->set_text(std::to_string(PlayerData::DataResources->DiamondsInSafe()));
}

void StoreDiamondPopup::BuyComplite(int count, TypeMoney typeMoney, const std::string& id) {
  // The specials are granted by the store's own handler, open store or not.
  if (id != "Diamond_Free" || !PlayerData::DataResources) return;
  // The same count goes to the player's money and to the safe, and the label is redrawn after
  // both.
  PlayerData::DataResources->AddMoney(count, typeMoney, false);
  PlayerData::DataResources->AddDiamondsInSafe(count);
  RefreshDiamondsInSafe();
  // The store's handler saved before this grant: without a save of its own the diamond waits for the next one.
  PlayerData::Save(true);
}

// Positions are normalized: 1 is the top of the list, 0 the bottom. Without unlocked boosters the
// list opens at the top.
void StoreDiamondPopup::OpenToDiamonds() {
  pos = PlayerData::DataProgress && PlayerData::DataProgress->HasUnlockedBoosters() ? DiamondsPosition : 1.f;
}

void StoreDiamondPopup::OpenToBoosters() { pos = 1; }

void StoreDiamondPopup::OpenToCoins() {
  // The raptors' amber section sits below the coins.
  pos = eventInappsContainers[WorldOfRaptors] ? CoinsPositionWithEventSection : 0.f;
}

// An index outside the event worlds still opens the store at the top, but reorders nothing.
void StoreDiamondPopup::OpenToEventInapps(int gameEvent) {
  pos = 1;
  if (gameEvent < 0 || gameEvent >= EventWorldsCount) return;
  // Moves the event's section ahead of its siblings, so the top position lands on it.
  if (const auto& section = eventInappsContainers[static_cast<std::size_t>(gameEvent)])
    section->transform()->set_as_first_sibling();
}

// Clearing the flag makes Step apply pos again for this showing.
void StoreDiamondPopup::Show() {
  alligned = false;
  BasePopup::Show();
}

void StoreDiamondPopup::Close() {
  // The exchange zeroes the token, so Disposing after Close does not remove the handler twice.
  if (completeToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(completeToken, 0));
  BasePopup::Close();
}

void StoreDiamondPopup::update() { Step(); }

void StoreDiamondPopup::Step() {
  if (saleInappsContainer) saleInappsContainer->RefreshOfferStoreElement();
  // Once aligned, the scroller is left to the player; otherwise each frame would pull it back.
  if (alligned || !scroller) return;
  // Setting and confirming take separate steps. From 1 to a target of 0, the gap of 1 exceeds 0.01
  // and the position is set; the next step measures 0 and marks it aligned. If layout shifts the
  // position in between, it is set again.
  if (std::abs(scroller->vertical_normalized_position() - pos) > 0.01f)
    scroller->set_vertical_normalized_position(pos);
  else
    alligned = true;
}

// Repeats the token removal for a popup disposed without Close, then drops its popup-count
// handlers.
void StoreDiamondPopup::Disposing() {
  if (completeToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(completeToken, 0));
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->Refresh(false);
}
