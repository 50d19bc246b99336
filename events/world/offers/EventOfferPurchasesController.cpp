/*
 * Decides when a world's two amber offers are made and runs them from then on. Each time the world
 * opens, CheckOffers compares the clock with the season: it shows the tab of an offer that already
 * has a timer, or arms a handler on the world's data for one that has none. The armed event fires
 * once and queues the popup, and the popup's opening creates the timer. That timer's existence is
 * the lasting sign that the offer was made, so a second popup is not queued into view.
 */
#include "events/world/offers/EventOfferPurchasesController.h"

#include <string>

#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/offers/EventFirstOfferPopup.h"
#include "events/world/offers/EventOfferPurchaseTab.h"
#include "events/world/offers/EventSecondOfferPopup.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/PopupSystem.h"

namespace {

// The remainder keeps the index below the number of worlds; a value past the list wraps round to a
// slot that a listed world also uses.
std::size_t Slot(TypeGameEvent type) { return static_cast<std::size_t>(type) % AllGameEvents.size(); }

const SeasonInfo* ActualSeason(TypeGameEvent type) {
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(type);
  return manager ? manager->GetActualSeason() : nullptr;
}

}  // namespace

// Null until a controller of that world has run Init, and again once that controller is destroyed.
EventOfferPurchasesController* EventOfferPurchasesController::Instance(TypeGameEvent type) {
  return instances[Slot(type)].get();
}

EventOfferPurchasesController* EventOfferPurchasesController::AddTo(engine::GameObject& root,
                                                                    const WorldTraits& traits) {
  auto* offers = root.add_component<EventOfferPurchasesController>();
  // Must be set before BuildTabs, which copies the pointer into both tabs. Only the address is
  // kept, so the traits have to outlive the component.
  offers->traits = &traits;
  EventOfferPurchaseTab::BuildTabs(root, *offers);
  return offers;
}

void EventOfferPurchasesController::Init() {
  if (!traits) return;
  engine::Handle<EventOfferPurchasesController>& instance = instances[Slot(traits->Type)];
  // The first live controller of a world keeps the slot; a later one takes it only after the
  // handle has gone empty.
  if (!instance) instance = engine::Handle<EventOfferPurchasesController>(this);
  // The tabs are initialized before the check further down, which may already show one of them.
  for (bool second : {false, true})
    if (Tab(second)) Tab(second)->Init();
  ReadOfferWindow();
  initialized = true;
  // Started with its world already open (a test, a reload): the opening's check is due now.
  if (game_object()->active_in_hierarchy()) CheckOffers();
}

void EventOfferPurchasesController::on_enable() {
  // Being enabled before Init does nothing, since the tabs are not ready; Init makes up for it
  // with its own check.
  if (initialized) CheckOffers();
}

void EventOfferPurchasesController::ReadOfferWindow() {
  const SeasonInfo* season = traits ? ActualSeason(traits->Type) : nullptr;
  // The window is the season's last part, as a share of its length: a share of 0.25 would give the
  // last two days of an eight-day season. Without a dated season the earlier value stays.
  if (season && season->IsDated()) secondOfferTime = OfferWindowShare * (season->EndDate - season->StartDate);
}

double EventOfferPurchasesController::SeasonEnd() const {
  const SeasonInfo* season = traits ? ActualSeason(traits->Type) : nullptr;
  // A negative result means no dated season, and CheckOffers stops on it.
  return season && season->IsDated() ? season->EndDate : -1;
}

void EventOfferPurchasesController::CheckOffers() {
  if (!traits || !GameEventSystem::IsLoaded()) return;
  EventDataWrapper* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits->Type);
  // While the pointers differ, SubscribedData returns null, so the two Disarm calls only clear the
  // flags and the old wrapper is not touched.
  if (data != subscribedData) {
    // A reloaded save: the old wrapper's handlers went with it.
    Disarm(false);
    Disarm(true);
    subscribedData = data;
  }
  // A world opens only while its season runs; without a season there is nothing to offer.
  if (!data || SeasonEnd() < 0) return;
  // Again at each opening: the schedule may have come after the world started, or a new season begun since.
  ReadOfferWindow();
  // Both checks run at each opening, and each returns at once when the time is outside its own
  // part of the season.
  StartCheckFirstOfferPurchase();
  StartCheckSecondOfferPurchase();
}

void EventOfferPurchasesController::StartCheckFirstOfferPurchase() {
  const double now = TimeController::Instance().GetCurrentTime();
  // The first offer can be made until the window begins. With the season ending at 1000 and a
  // window of 300, a time past 700 is too late.
  if (SeasonEnd() - secondOfferTime < now) return;
  if (std::shared_ptr<TimerObject> timer = GetFirstOfferTimer()) {
    // The offer was made before, so nothing is armed: the tab is shown while the timer runs on
    // unbought and hidden otherwise.
    SetActiveOfferPurchaseButton(false, !timer->IsDone && !IsOfferBought(*traits, false));
    return;
  }
  // Closing and opening the world again must not add a second handler, which would ask for the
  // popup twice.
  if (firstArmed) return;
  firstArmed = true;
  // The controller is the owner key under which Disarm later removes the handler.
  subscribedData->OnNewEvolutionOfCreaturesEvent.add(this, [this](int id) { NewCreaturesOpenedFirstOffer(id); });
}

void EventOfferPurchasesController::StartCheckSecondOfferPurchase() {
  const double now = TimeController::Instance().GetCurrentTime();
  // The mirror of the first offer's test: with the same end of 1000 and window of 300, nothing
  // happens before 700. At exactly 700 both offers pass.
  if (secondOfferTime < SeasonEnd() - now) return;
  if (std::shared_ptr<TimerObject> timer = GetSecondOfferTimer()) {
    SetActiveOfferPurchaseButton(true, !timer->IsDone && !IsOfferBought(*traits, true));
    return;
  }
  if (secondArmed) return;
  secondArmed = true;
  subscribedData->OnRemoveAmbersEvent.add(this, [this](double) { NewCreaturesOpenedSecondOffer(); });
}

void EventOfferPurchasesController::NewCreaturesOpenedFirstOffer(int id) {
  // A lower id leaves the handler armed, waiting for a higher creature.
  if (id < FirstOfferLevel) return;
  // Disarmed before queueing, so one event asks once. If the popup never opens, no timer exists
  // and the next opening of the world arms the offer again.
  Disarm(false);
  QueueOfferPopup(false);
}

void EventOfferPurchasesController::NewCreaturesOpenedSecondOffer() {
  // Any amber spent, whatever the amount.
  Disarm(true);
  QueueOfferPopup(true);
}

void EventOfferPurchasesController::Disarm(bool second) {
  bool& armed = second ? secondArmed : firstArmed;
  if (!armed) return;
  // The flag is cleared even when the data can't be reached, so the offer can be armed on a new
  // wrapper.
  armed = false;
  if (EventDataWrapper* data = SubscribedData()) {
    if (second) {
      data->OnRemoveAmbersEvent.remove_all_of(this);
    } else {
      data->OnNewEvolutionOfCreaturesEvent.remove_all_of(this);
    }
  }
}

void EventOfferPurchasesController::QueueOfferPopup(bool second) {
  IPopupController* popups = PopupSystem::Instance();
  ILonelyPopupsManager* queue = popups ? popups->GetLonelyPopupsManager() : nullptr;
  if (!queue) return;
  // The condition runs later, perhaps after this controller is gone, so it captures the traits
  // pointer and not the controller.
  const WorldTraits* world = traits;
  // Opens only while no timer of that offer exists: a late second request finds the offer already made.
  const auto notProposed = [world, second] { return GetOfferTimer(*world, second) == nullptr; };
  // The opening handler does need the controller, hence a handle that is tested before use.
  engine::Handle<EventOfferPurchasesController> self(this);
  // Every world has these two offers: its own requests wait beside another world's.
  const std::string key = world->SaveRootKey;
  if (second) {
    EventSecondOfferPopup::RegisterTemplate();
    queue->OpenLonelyPopup<EventSecondOfferPopup>(
        key, notProposed,
        [self](EventSecondOfferPopup* popup) {
          if (self) self->OfferPopupOpeningHandler(true, popup);
        },
        QueueDelay);
  } else {
    EventFirstOfferPopup::RegisterTemplate();
    queue->OpenLonelyPopup<EventFirstOfferPopup>(
        key, notProposed,
        [self](EventFirstOfferPopup* popup) {
          if (self) self->OfferPopupOpeningHandler(false, popup);
        },
        QueueDelay);
  }
}

void EventOfferPurchasesController::OfferPopupOpeningHandler(bool second, BasePopup* popup) {
  // Naming the world here ties the popup to the one that queued it, whichever board is open by
  // then.
  if (auto* offer = dynamic_cast<EventOfferPopup*>(popup)) offer->world = traits;
  ITimeController& clock = TimeController::Instance();
  const double now = clock.GetCurrentTime();
  // The first offer ends when the window begins, the second with the season.
  const double end = SeasonEnd();
  // Measured from the opening, not from the request. With an end of 1000 and a window of 300, a
  // first offer opened at 600 lasts 100, and a second one opened at 800 lasts 200.
  const double duration = second ? end - now : end - secondOfferTime - now;
  const TypeTimer type = second ? traits->SecondOfferTimer : traits->FirstOfferTimer;
  // Paused until the popup has opened, so the time counts from when the player sees the offer.
  if (auto timer = clock.CreateTimer(type, duration)) timer->SetPause(true, now);
  SoundController::Play2D(firstOpenOfferPurchaseSound);
}

// Static, so popups, tabs and the purchase grant can read the timer without a live controller.
// Null means the offer has not been made.
std::shared_ptr<TimerObject> EventOfferPurchasesController::GetOfferTimer(const WorldTraits& traits, bool second) {
  return TimeController::Instance().GetTimer(second ? traits.SecondOfferTimer : traits.FirstOfferTimer);
}

bool EventOfferPurchasesController::IsOfferBought(const WorldTraits& traits, bool second) {
  // Without loaded events, world data or statistics the offer counts as not bought.
  if (!GameEventSystem::IsLoaded()) return false;
  auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits.Type);
  EventStatisticDataWrapper* statistics = data ? data->GetStatiscticData() : nullptr;
  if (!statistics) return false;
  return second ? statistics->GetDwEventSecondOfferBuyStatus() : statistics->GetDwEventFirstOfferBuyStatus();
}

void EventOfferPurchasesController::StopOfferPurchase(const WorldTraits& traits, bool second) {
  // The tab is hidden only if a controller is alive; the timer is stopped and the save made either
  // way.
  if (EventOfferPurchasesController* offers = Instance(traits.Type))
    offers->SetActiveOfferPurchaseButton(second, false);
  ITimeController& clock = TimeController::Instance();
  if (std::shared_ptr<TimerObject> timer = GetOfferTimer(traits, second)) timer->Stop(clock.GetCurrentTime());
  // Saved after the stop, and also when there was no timer to stop.
  PlayerData::Save(true);
}

void EventOfferPurchasesController::SetActiveOfferPurchaseButton(bool second, bool active) {
  engine::Handle<TabButtonSpript>& tab = Tab(second);
  // An empty handle means the tabs are not built or already destroyed, and the call is dropped.
  if (!tab) return;
  if (active) {
    tab->ShowButton();
  } else if (tab->IsShown()) {
    // A hidden tab is not hidden again: its script tells only the first hide.
    tab->HideButton();
  }
}

engine::Vector3 EventOfferPurchasesController::GetOfferPurchaseButtonPosition(bool second) const {
  const engine::Handle<TabButtonSpript>& tab = second ? offerSecondPurchaseTab : offerFirstPurchaseTab;
  // Without a tab the zero vector is returned.
  return tab ? tab->transform()->position() : engine::Vector3{};
}

EventDataWrapper* EventOfferPurchasesController::SubscribedData() const {
  if (!subscribedData || !traits || !GameEventSystem::IsLoaded()) return nullptr;
  auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits->Type);
  // The stored pointer is compared, not followed: it is returned only while the event system still
  // holds the same wrapper, as a reload may have replaced it.
  return data == subscribedData ? data : nullptr;
}

void EventOfferPurchasesController::on_destroy() {
  // The handlers capture this controller, so they must be gone from the world's data before it is
  // destroyed.
  Disarm(false);
  Disarm(true);
  // Cleared last: Disarm finds the wrapper through this pointer, and with it already null the
  // handlers would stay subscribed.
  subscribedData = nullptr;
}
