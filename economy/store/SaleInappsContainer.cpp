/*
 * Decides which sale tiles the diamond store shows and keeps the list of the shown ones. Init and
 * Relayout both run the two refresh methods, collect the tiles that answered true and hide the
 * whole section when none did. Only Init touches the attention markers and the first-seen flags in
 * the player's statistics.
 */
#include "economy/store/SaleInappsContainer.h"

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/store/StoreElem.h"
#include "engine/core/GameObject.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupSystem.h"

namespace {

// A tile without its catalogue row stays hidden (its Init logged the missing row).
bool HasRow(const StoreElem* tile) { return tile && tile->GetItem(); }

void SetShown(StoreElem* tile, bool shown) {
  if (tile) tile->game_object()->set_active(shown);
}

}  // namespace

// Both limits are strict: three opened regions or session 1 give false, four regions in session 2
// give true.
bool SaleInappsContainer::IsStrangeChestOffered() {
  if (!PlayerData::DataStatistic || !PlayerData::DataPlanets) return false;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanet(0);
  return first && first->PlanetProgressData->GetNumberOpenedRegions() > 3 &&
         PlayerData::DataStatistic->GetNowSession() > 1;
}

bool SaleInappsContainer::IsOfferSaleRunning() {
  if (!PlayerData::DataResources || PlayerData::DataResources->NoAds()) return false;
  const auto timer = TimeController::Instance().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore);
  return timer && !timer->IsDone;
}

void SaleInappsContainer::Init() {
  if (IPopupController* popups = PopupSystem::Instance(); popups && !subscribed) {
    // Set before subscribing, so a repeated Init does not add a second Relayout handler.
    subscribed = true;
    subscribe(popups->OnAmountActivePopupsChangingEvent(), [this] { Relayout(); });
  }
  PlayerStatisticData* statistics = PlayerData::DataStatistic ? &PlayerData::DataStatistic->GetData() : nullptr;
  activeStoreElements.clear();
  if (RefreshOfferStoreElement()) {
    activeStoreElements.push_back(offerStoreElement);
    // The flag lives in the player's statistics, so a later Init finds it set and leaves the
    // marker alone. Without statistics no marker is lit.
    if (statistics && !statistics->FirstSeenOfferInStore) {
      statistics->FirstSeenOfferInStore = true;
      if (offerAttention) offerAttention->set_active(true);
    }
  }
  if (RefreshStrangeChestStoreElement()) {
    activeStoreElements.push_back(strangeChestStoreElement);
    if (statistics && !statistics->FirstSeenStrangeChestInStore) {
      statistics->FirstSeenStrangeChestInStore = true;
      if (strangeChestAttention) strangeChestAttention->set_active(true);
    }
  }
  game_object()->set_active(!activeStoreElements.empty());
}

// Only ever hides the tile, never shows it.
bool SaleInappsContainer::RefreshOfferStoreElement() {
  if (IsOfferSaleRunning() && HasRow(offerStoreElement.get())) {
    const auto timer = TimeController::Instance().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore);
    if (offerStoreElementTimerText)
      offerStoreElementTimerText->set_text(
          GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(TimeController::Instance().GetTimeLeft(*timer)));
    // Answers with the tile's own active switch, so a tile hidden elsewhere stays out of the list
    // even while the sale runs.
    return offerStoreElement->game_object()->active_self();
  }
  SetShown(offerStoreElement.get(), false);
  return false;
}

bool SaleInappsContainer::RefreshStrangeChestStoreElement() {
  const bool shown = IsStrangeChestOffered() && HasRow(strangeChestStoreElement.get());
  SetShown(strangeChestStoreElement.get(), shown);
  return shown;
}

// Rebuilds the list from scratch, as the refresh methods only report a tile's state and do not
// edit the list.
void SaleInappsContainer::Relayout() {
  activeStoreElements.clear();
  if (RefreshOfferStoreElement()) activeStoreElements.push_back(offerStoreElement);
  if (RefreshStrangeChestStoreElement()) activeStoreElements.push_back(strangeChestStoreElement);
  game_object()->set_active(!activeStoreElements.empty());
}
