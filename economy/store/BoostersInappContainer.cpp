/*
 * Decides which special tiles the store shows: mega tap, the current creature pack and the no-ads
 * purchase. Init refreshes all three and lights an attention mark the first time a tile is seen,
 * recording that in the statistics. After that, changes in the number of active popups call
 * Refresh, which updates the pack and no-ads but leaves mega tap as Init set it.
 */
#include "economy/store/BoostersInappContainer.h"

#include "core/PlayerData.h"
#include "economy/store/StoreElem.h"
#include "engine/core/GameObject.h"
#include "kit/popups/PopupSystem.h"

bool BoostersInappContainer::IsMegaTapOffered() {
  return PlayerData::DataStatistic && PlayerData::DataStatistic->GetNowSession() > 1;
}

const char* BoostersInappContainer::PackNameKey(int level) {
  static constexpr std::array<const char*, 4> keys{"creatures.pack.1", "creatures.pack.2", "creatures.pack.3",
                                                   "creatures.pack.4"};
  // Levels 0 to 3 have a key; a negative level or 4 and up gives null, which callers read as no
  // pack to offer.
  return level >= 0 && level < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(level)] : nullptr;
}

bool BoostersInappContainer::IsPackWithheld() {
  if (!PlayerData::DataPlanets || !PlayerData::DataProgress) return true;
  // A pack drops while boxes are left (the pack controller's IsPackActive).
  return PlayerData::DataPlanets->GetNumberOfPlanets() > 1 || PlayerData::DataProgress->InAppPackCreaturesLeft() > 0;
}

BoostersInappContainer::PackOffer BoostersInappContainer::GetPackOffer() {
  if (IsPackWithheld()) return {};
  const int level = PlayerData::DataProgress->InAppPackCreaturesLevel();
  // This also guards the index below: level 4 returns here as not shown, so the thresholds are
  // read at 0 to 3.
  if (!PackNameKey(level)) return {level, false};
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanet(0);
  const int opened = first ? first->PlanetProgressData->GetNumberOpenedCreatures() : 0;
  // The count must exceed the threshold; being equal to it is not enough. A missing first planet
  // counts as 0 opened.
  return {level, opened > PackThresholds[static_cast<std::size_t>(level)]};
}

void BoostersInappContainer::Init() {
  // Init may run again, and the flag keeps it from subscribing twice. Without a popup system the
  // flag stays false, so a later Init can still subscribe.
  if (IPopupController* popups = PopupSystem::Instance(); popups && !subscribed) {
    subscribed = true;
    subscribe(popups->OnAmountActivePopupsChangingEvent(), [this] { Refresh(); });
  }
  PlayerStatisticData* statistics = PlayerData::DataStatistic ? &PlayerData::DataStatistic->GetData() : nullptr;
  // RefreshMegaTap stands first so that the tile is updated even without statistics.
  if (RefreshMegaTap() && statistics && !statistics->FirstSeenMegaTapInStore) {
    statistics->FirstSeenMegaTapInStore = true;
    if (megaTapAttention) megaTapAttention->set_active(true);
  }
  const PackOffer pack = RefreshCreaturesPack();
  if (pack.shown && statistics) {
    // This is a reference into the saved statistics, so the resize and the mark below change the
    // save data itself. For level 2 and a list of one entry it grows to three, the new ones false.
    std::vector<bool>& seen = statistics->FirstSeenCreaturePackInStore;
    // An older save may hold fewer entries.
    if (seen.size() <= static_cast<std::size_t>(pack.level))
      seen.resize(static_cast<std::size_t>(pack.level) + 1, false);
    if (!seen[static_cast<std::size_t>(pack.level)]) {
      seen[static_cast<std::size_t>(pack.level)] = true;
      if (creaturesPackAttention) creaturesPackAttention->set_active(true);
    }
  }
  RefreshNoAds();
}

bool BoostersInappContainer::RefreshMegaTap() {
  StoreElem* tile = megaTapStoreElement.get();
  // Being offered is not enough: the tile must also have its store item.
  const bool shown = IsMegaTapOffered() && tile && tile->GetItem();
  if (tile) tile->game_object()->set_active(shown);
  return shown;
}

BoostersInappContainer::PackOffer BoostersInappContainer::RefreshCreaturesPack() {
  StoreElem* tile = creaturesPackElement.get();
  if (!tile) return {};
  // While withheld, the tile is hidden without touching its key or running its Init.
  if (IsPackWithheld()) {
    tile->game_object()->set_active(false);
    return {};
  }
  PackOffer offer = GetPackOffer();
  // Past the last pack the tile keeps its key.
  if (const char* key = PackNameKey(offer.level)) tile->SetStoreGoodsKey(key);
  // The new key has to be set before this, so that the item checked below belongs to the current
  // pack.
  tile->Init();
  // A pack whose row is missing is not offered (Init logged it).
  if (!tile->GetItem()) offer.shown = false;
  if (offer.shown && creaturesPackIcon) {
    // shown is true only for levels 0 to 3, which keeps this index in that range.
    const auto& sprite = creaturesPackSprites[static_cast<std::size_t>(offer.level)];
    if (sprite) creaturesPackIcon->sprite = sprite;
  }
  tile->game_object()->set_active(offer.shown);
  return offer;
}

void BoostersInappContainer::RefreshNoAds() {
  const bool bought = PlayerData::DataResources && PlayerData::DataResources->NoAds();
  if (noAdsStoreElemButton) noAdsStoreElemButton->interactable = !bought;
  if (noAdsBoughtButton) noAdsBoughtButton->set_active(bought);
  // The two buy buttons are only ever hidden here; without the purchase they keep whatever state
  // they had.
  if (bought) {
    if (noAdsStoreButton) noAdsStoreButton->set_active(false);
    if (noAdsUnavailableBuyButton) noAdsUnavailableBuyButton->set_active(false);
  }
}

void BoostersInappContainer::Refresh() {
  RefreshNoAds();
  RefreshCreaturesPack();
}
