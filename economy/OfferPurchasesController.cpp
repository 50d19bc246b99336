/*
 * Carries a one-time timed offer through its stages, using two timers and two statistics flags as
 * its state. Init adds the side tab, subscribes to purchases and lets CheckOffer either pick up an
 * existing timer or wait for a suitable region change. That change queues the popup, whose opening
 * creates the offer's timer. Once the offer is bought or over, StartOfferInStoreTimer decides
 * whether a store sale follows. Owning no-ads ends the path early, both in Init and before the
 * sale.
 */
#include "economy/OfferPurchasesController.h"

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "core/store/StoreItems.h"
#include "core/time/TimeController.h"
#include "economy/StoreController.h"
#include "economy/offers/FirstOfferPurchasePopup.h"
#include "economy/offers/FirstOfferPurchaseTab.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/PopupSystem.h"

namespace {

IMainWindow* MainWindow() {
  IMainScreen* gui = IMainScreen::Instance();
  return gui ? gui->GetMainGameWindow() : nullptr;
}

void SetTabShown(bool shown) {
  IMainWindow* window = MainWindow();
  if (!window) return;
  // A hidden tab is not hidden again: its tab script tells only the first hide.
  if (!shown && window->GetOfferPurchaseTab() && !window->GetOfferPurchaseTab()->IsShown()) return;
  window->SetActiveOfferPurchaseButton(shown);
}

bool OwnsNoAds() { return PlayerData::DataResources && PlayerData::DataResources->NoAds(); }

}  // namespace

std::shared_ptr<TimerObject> OfferPurchasesController::GetFirstOfferTimer() {
  return TimeController::Instance().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds);
}

void OfferPurchasesController::Init() {
  instance = engine::Handle<OfferPurchasesController>(this);
  if (IMainWindow* window = MainWindow()) FirstOfferPurchaseTab::AddTo(*window);
  // An owner of no-ads leaves before the subscriptions below, so neither purchases nor region
  // changes are followed for them.
  if (OwnsNoAds()) {
    SetTabShown(false);
    return;
  }
  // The token keeps a repeated Init from subscribing twice.
  if (!buyToken) {
    engine::Handle<OfferPurchasesController> self(this);
    buyToken =
        StoreController::Instance().BuyCompliteEvent.add([self](int count, TypeMoney typeMoney, const std::string& id) {
          if (self) self->BuyCompliteHandler(count, typeMoney, id);
        });
  }
  CheckOffer();
}

void OfferPurchasesController::CheckOffer() {
  ITimeController& clock = TimeController::Instance();
  if (std::shared_ptr<TimerObject> timer = GetFirstOfferTimer()) {
    PlayerStatisticData* statistics = PlayerData::DataStatistic ? &PlayerData::DataStatistic->GetData() : nullptr;
    // Older saves ended their offers early: such an offer runs one more day, once.
    if (timer->IsDone && statistics && !statistics->fixOfferTimer) {
      // OfferOpening sets the flag for each offer it starts, so this restart reaches only a
      // finished timer saved without the flag; setting it here prevents a second restart.
      timer->Restart(clock.GetCurrentTime());
      statistics->fixOfferTimer = true;
    }
    // Asked after the possible restart, because it reads the timer's IsDone to decide whether the
    // sale may begin.
    StartOfferInStoreTimer();
    SetTabShown(!timer->IsDone);
    return;
  }
  SetTabShown(false);
  // A set flag without a timer: the offer was given and ended by the popup's time guard.
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->GetData().fixOfferTimer) return;
  GameController* game = GameController::Instance();
  if (!game || waitingForRegion) return;
  waitingForRegion = true;
  game->ChangeRegionFinishedEvent.add(this, [this] { ChangeRegionFinishedHandler(); });
}

void OfferPurchasesController::ChangeRegionFinishedHandler() {
  // An unmet condition returns without StopWaiting, so the next region change tries again. In
  // region 0 during session 2, six opened creatures keep the wait going and seven end it.
  if (!PlayerData::DataPlanets || !PlayerData::DataStatistic) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetCurrentPlanet();
  if (!planet || planet->GetIdCurrentRegion() != 0) return;
  if (planet->PlanetProgressData->GetNumberOpenedCreatures() < OpenedCreaturesForOffer) return;
  if (PlayerData::DataStatistic->GetNowSession() < SessionForOffer) return;
  // The wait ends as soon as the conditions are met, before the queue is looked up, so further
  // region changes do not queue the popup again.
  StopWaiting();
  IPopupController* popups = PopupSystem::Instance();
  ILonelyPopupsManager* queue = popups ? popups->GetLonelyPopupsManager() : nullptr;
  if (!queue) return;
  FirstOfferPurchasePopup::RegisterTemplate();
  engine::Handle<OfferPurchasesController> self(this);
  // The first function is the popup's condition: it turns false once an offer timer exists. The
  // second runs for the opening and starts the offer.
  queue->OpenLonelyPopup<FirstOfferPurchasePopup>([] { return GetFirstOfferTimer() == nullptr; },
                                                  [self](FirstOfferPurchasePopup*) {
                                                    if (self) self->OfferOpening();
                                                  },
                                                  QueueDelay);
}

void OfferPurchasesController::OfferOpening() {
  // The flag outlives the timer. If the timer is gone later, CheckOffer reads the flag as an offer
  // already given, and StartOfferInStoreTimer reads it as one that has ended.
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->GetData().fixOfferTimer = true;
  ITimeController& clock = TimeController::Instance();
  // Paused until the popup has opened: the day counts from then.
  if (auto timer = clock.CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60Diamonds, OfferSeconds))
    timer->SetPause(true, clock.GetCurrentTime());
  SoundController::Play2D(firstOpenOfferPurchaseSound);
}

void OfferPurchasesController::BuyCompliteHandler(int /*count*/, TypeMoney /*typeMoney*/, const std::string& id) {
  // The purchase is matched by the key of the store's item; if the item is not found, no purchase
  // stops the offer.
  const StoreItem* offer = StoreItems::GetByNameKey("offernoads");
  if (offer && id == offer->Key()) StopFirstOfferPurchase();
}

void OfferPurchasesController::StopFirstOfferPurchase() {
  SetTabShown(false);
  ITimeController& clock = TimeController::Instance();
  // Stopped before the sale is considered, since StartOfferInStoreTimer looks at this timer. A
  // player who already owns no-ads gets no sale there.
  if (std::shared_ptr<TimerObject> timer = GetFirstOfferTimer()) timer->Stop(clock.GetCurrentTime());
  StartOfferInStoreTimer();
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
  // Saved last, so that the timer and flag changes above are included.
  PlayerData::Save(true);
}

void OfferPurchasesController::StartOfferInStoreTimer() {
  if (OwnsNoAds() || !PlayerData::DataStatistic) return;
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  ITimeController& clock = TimeController::Instance();
  const std::shared_ptr<TimerObject> offer = GetFirstOfferTimer();
  // No offer timer after it was given: the time guard ended it, which counts as run out.
  const bool offerEnded = offer ? offer->IsDone : statistics.fixOfferTimer;
  if (!offerEnded || statistics.FixOfferTimerInStore ||
      clock.GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore))
    return;
  // The flag is set only when a timer was really created, so a failed attempt can be repeated by a
  // later call, while a successful one rules out a second sale. An offer that runs its full 86400
  // seconds can thus be followed by 172800 seconds of sale.
  if (clock.CreateTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore, StoreSaleSeconds))
    statistics.FixOfferTimerInStore = true;
}

void OfferPurchasesController::StopWaiting() {
  if (!waitingForRegion) return;
  waitingForRegion = false;
  if (GameController* game = GameController::Instance()) game->ChangeRegionFinishedEvent.remove_all_of(this);
}

void OfferPurchasesController::on_destroy() {
  // The region handler captures a plain this, so it must be removed before the object goes; the
  // purchase handler checks its handle but is removed as well.
  StopWaiting();
  if (buyToken) StoreController::Instance().BuyCompliteEvent.remove(std::exchange(buyToken, 0));
}
