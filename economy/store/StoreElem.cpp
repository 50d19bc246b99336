/*
 * Takes a product tile from its catalogue row to a finished purchase. Init finds the row and has
 * to run before start, which picks the polling routine by the row's product type. A tap goes
 * through TryBuy to Buy, then to the store or to a rewarded video whose success completes the row
 * in the store. IsPurchaseProcess is shared by all tiles and blocks further taps until
 * CompleteHandler or EndHandler clears it.
 */
#include "economy/store/StoreElem.h"

#include <stdexcept>

#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "economy/StoreController.h"
#include "economy/store/FreeStoreElementAdditionalData.h"
#include "economy/store/NoGoodsInformationPopup.h"
#include "economy/store/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsWarningPopup.h"

namespace {
// Owner key of the shared end handler.
const char endHandlerOwner = 0;

bool IsRewardedVideoLoaded() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  return ads && ads->IsRewardedVideoLoaded();
}
}  // namespace

// Changing the key does not change the tile by itself: the row is looked up in Init.
void StoreElem::SetStoreGoodsKey(const StoreGoodsKey& key) {
  if (!key.empty()) nameKeyOfGoods = key;
}

// The active flag of the buy button is the tile's one record of being usable; TryBuy, CheckSale
// and RefreshText all read it through here.
bool StoreElem::IsUsable() const { return buttonBuyAvailable && buttonBuyAvailable->active_self(); }

void StoreElem::SetUsable(bool usable) {
  if (buttonBuyAvailable) buttonBuyAvailable->set_active(usable);
  if (buttonBuyUnavailable) buttonBuyUnavailable->set_active(!usable);
}

// May run more than once, as ReInit does; the token checks keep a second run from subscribing
// twice.
void StoreElem::Init() {
  item = StoreItems::GetByNameKey(nameKeyOfGoods.Name);
  if (!item) {
    engine::Log::errorf("STORE: no catalogue row \"{}\"; its tile stays empty", nameKeyOfGoods.Name);
    SetUsable(false);
    return;
  }
  if (moneyVisual) {
    moneyVisual->set_text(std::to_string(item->CountGoods));
    // A product of no amount (no-ads, a special) shows none.
    moneyVisual->game_object()->set_active(item->CountGoods != 0);
  }
  // A Free row stops here: it takes no price or texts from the store, and CheckVideo decides
  // whether it is usable.
  if (item->Product == TypeProduct::Free) {
    additionalData =
        engine::Handle<FreeStoreElementAdditionalData>(game_object()->get_component<FreeStoreElementAdditionalData>());
    if (!additionalData) throw std::logic_error("Free item hasn't got FreeStoreElementAdditionalData component!");
    return;
  }
  // Placeholders that stay until the store is initialized and Refresh's two steps can fill them.
  if (title) title->set_text("???");
  if (description) description->set_text("???");
  if (price) price->set_text("???");
  RefreshImage();
  SetUsable(false);
  IStoreLogic& store = StoreController::Instance();
  if (store.IsInitialized()) {
    RefreshPrice();
    RefreshText();
  } else if (!reInitToken) {
    // The callbacks hold a handle instead of `this`, so one that fires after the tile is gone does
    // nothing.
    engine::Handle<StoreElem> self(this);
    reInitToken = store.InitedEvent.add([self] {
      if (self) self->ReInit();
    });
  }
  if (!completeToken) {
    engine::Handle<StoreElem> self(this);
    completeToken = store.BuyCompliteEvent.add([self](int, TypeMoney, const std::string& id) {
      if (!self) return;
      // Runs for a purchase of any id, so the shared lock is released whichever tile started it;
      // BoughtEvent fires just for this tile's own id.
      self->CompleteHandler();
      if (id == self->GetKey()) self->BoughtEvent.invoke();
    });
  }
}

void StoreElem::ReInit() {
  // The token is zeroed before Init, so Init can subscribe again if the store still reports itself
  // uninitialized.
  if (reInitToken) StoreController::Instance().InitedEvent.remove(std::exchange(reInitToken, 0));
  Init();
}

void StoreElem::RefreshPrice() {
  if (!item) return;
  // A product the store does not sell now has no price to show: the row shows its unavailable button.
  SetUsable(item->Product == TypeProduct::Free || Store::IsAvailable(item->KeyAndroid));
  std::string text = StoreController::Instance().GetProductLocalizedPriceById(item->KeyAndroid);
  // Cuts the first "RUB" and leaves the space beside it: "199 RUB" becomes "199 ".
  if (const std::size_t rub = text.find("RUB"); rub != std::string::npos) text.erase(rub, 3);
  if (price) price->set_text(text);
}

void StoreElem::RefreshText() {
  if (!item) return;
  IStoreLogic& store = StoreController::Instance();
  std::string name = store.GetProductLocalizedTitleById(item->KeyAndroid);
  std::string about = store.GetProductLocalizedDescriptionById(item->KeyAndroid);
  // Off sale, the store names nothing: the row says so itself.
  if (name.empty() && !IsUsable()) {
    name = Localizator::Translate("Store.OffSale.Title");
    about = Localizator::Translate("Store.OffSale.Description");
  }
  if (title) title->set_text(name);
  if (description) description->set_text(about);
}

void StoreElem::Refresh() {
  // The price comes first because it sets the usable state, which RefreshText reads to choose the
  // off-sale words.
  RefreshPrice();
  RefreshText();
}

void StoreElem::RefreshImage() {
  if (!item || !ico) return;
  ico->sprite = ArtList::GetSprite(item->Ico);
  // Keeps the height; the width follows the picture's own shape.
  if (!ico->sprite) return;
  const engine::Vector2 pixels = ico->sprite->size_in_pixels();
  // Guards the division below. For example, an icon 110 high with a picture of 200 by 100 pixels
  // becomes 110 * 200 / 100 = 220 wide; as the height is kept, repeated calls give the same size.
  if (pixels.y <= 0) return;
  if (auto* rect = ico->game_object()->get_component<engine::RectTransform>()) {
    const engine::Vector2 size = rect->size();
    rect->set_size({size.y * pixels.x / pixels.y, size.y});
  }
}

void StoreElem::start() {
  // Without a row from Init neither routine starts. The flags keep a repeated start from launching
  // a second loop or, for a paid row, a second language subscription.
  if (item && item->Product == TypeProduct::Free && !videoCheckRunning) {
    videoCheckRunning = true;
    start_routine(CheckVideo());
  }
  if (item && item->Product != TypeProduct::Free && !saleCheckRunning) {
    saleCheckRunning = true;
    start_routine(CheckSale());
    // The row's own words for a product off sale follow the language.
    subscribe(Localizator::OnLanguageChanged, [this] {
      if (StoreController::Instance().IsInitialized()) RefreshText();
    });
  }
}

engine::Routine StoreElem::CheckSale() {
  while (true) {
    co_await engine::WaitForSeconds{1.0};
    // Refreshes when the button's look and the store disagree, so an unchanged product costs one
    // comparison a second.
    if (item && StoreController::Instance().IsInitialized() && IsUsable() != Store::IsAvailable(item->KeyAndroid))
      Refresh();
  }
}

engine::Routine StoreElem::CheckVideo() {
  while (true) {
    const bool loaded = IsRewardedVideoLoaded();
    SetUsable(loaded);
    // Checks again after one second while a video is loaded, and after two while none is.
    co_await engine::WaitForSeconds{loaded ? 1.0 : 2.0};
  }
}

void StoreElem::TryBuy() {
  // A tap during another purchase is dropped without sound or popup. Both the usable and the grey
  // button lead here, so a tap on the grey one reaches FailBuy.
  if (IsPurchaseProcess || !item) return;
  // A purchase whose grant could not be saved, or that the store does not sell now, is not offered.
  const bool paid = item->Product != TypeProduct::Free;
  // Availability is asked again at the tap because CheckSale may be up to a second behind the
  // store.
  if (IsUsable() && (!paid || (Store::CanSavePurchase() && Store::IsAvailable(item->KeyAndroid))))
    Buy();
  else
    FailBuy();
}

void StoreElem::Buy() {
  // Set before the purchase starts: BuyFree can end at once through EndHandler, and setting it
  // afterwards would leave all tiles locked.
  IsPurchaseProcess = true;
  IStoreLogic& store = StoreController::Instance();
  // Removing first leaves a single end handler registered, whichever tile added the last one.
  store.BuyProcedureEndEvent.remove_all_of(&endHandlerOwner);
  store.BuyProcedureEndEvent.add(&endHandlerOwner, &StoreElem::EndHandler);
  if (item->Product == TypeProduct::Free)
    BuyFree();
  else
    store.BuyGoods(item->KeyAndroid);
}

void StoreElem::BuyFree() {
  if (!IsRewardedVideoLoaded() || PlayerData::IsRewardShowing) return EndHandler();
  const TypeAdWarning placement = additionalData ? additionalData->GetTypeAdWarning() : TypeAdWarning::DiamondsStore;
  if (PlayerData::DataVideoAds && !PlayerData::DataVideoAds->IsAdAvailable(placement)) {
    if (IMainScreen* gui = IMainScreen::Instance()) gui->OpenAdsLockedPopup(placement);
    return EndHandler();
  }
  // The callbacks capture the key and the placement by value, not the tile, so the reward still
  // completes if the tile is destroyed while the video plays.
  const std::string key = item->KeyAndroid;
  auto confirm = [placement, key] {
    IQorvexa* ads = QorvexaLocator::getPlugin();
    if (!ads) return EndHandler();
    PlayerData::IsRewardShowing = true;
    ads->ShowRewardedVideoAd(
        [placement, key] {
          PlayerData::IsRewardShowing = false;
          // The placement's warning counts as shown once a video has succeeded; until then a new
          // attempt opens the warning popup again.
          if (PlayerData::DataStatistic) PlayerData::DataStatistic->SetAdWarningAsShowed(placement);
          if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CountShowedAd(placement);
          StoreController::Instance().BuyComplite(key);
        },
        &StoreElem::EndHandler);
  };
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->IsTypeAdWarningShowed(placement)) return confirm();
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return EndHandler();
  AdsWarningPopup::RegisterTemplate();
  popups->OpenPopup<AdsWarningPopup>()->SetCallbacks(confirm, &StoreElem::EndHandler);
}

void StoreElem::FailBuy() {
  // A Free row fails silently; its grey button already carries the no-video caption.
  if (item->Product == TypeProduct::Free) return;
  if (!failBuySound.empty()) SoundController::Play2D(failBuySound);
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  NoGoodsInformationPopup::RegisterTemplate();
  popups->OpenPopup<NoGoodsInformationPopup>()->SetData("Unavailable_Info");
}

void StoreElem::CompleteHandler() {
  IsPurchaseProcess = false;
  StoreController::Instance().BuyProcedureEndEvent.remove_all_of(&endHandlerOwner);
}

// Static and free of tile state, so it can end a purchase whose tile no longer exists. It also
// resets the video flag, which CompleteHandler leaves alone.
void StoreElem::EndHandler() {
  StoreController::Instance().BuyProcedureEndEvent.remove_all_of(&endHandlerOwner);
  IsPurchaseProcess = false;
  PlayerData::IsRewardShowing = false;
}

// Removes this tile's own subscriptions but not the shared end handler, which may still have to
// release the lock.
void StoreElem::on_destroy() {
  IStoreLogic& store = StoreController::Instance();
  if (completeToken) store.BuyCompliteEvent.remove(std::exchange(completeToken, 0));
  if (reInitToken) store.InitedEvent.remove(std::exchange(reInitToken, 0));
  item = nullptr;
}
