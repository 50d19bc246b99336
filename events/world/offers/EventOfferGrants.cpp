/*
 * Turns a completed store purchase into amber for the event worlds. The purchase event brings a
 * product id, which is matched against the worlds' offer rows to pick the amount and the offer.
 * Grant then pays the open worlds or, with none open, the world that LastProposer finds through
 * the offer timers.
 */
#include "events/world/offers/EventOfferGrants.h"

#include "core/store/StoreItems.h"
#include "economy/store/StorePurchasesHandler.h"
#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/offers/EventOfferPurchasesController.h"

namespace {
// The listener's owner key.
const char listener = 0;

// The id is compared with the row's Android key; a name key with no store row matches nothing.
bool IsRow(const std::string& id, const char* nameKey) {
  const StoreItem* row = StoreItems::GetByNameKey(nameKey);
  return row && row->KeyAndroid == id;
}
}  // namespace

void EventOfferGrants::Listen() {
  // The address of listener is the key, so the removal takes out exactly what an earlier call
  // added.
  StorePurchasesHandler::PurchaseGrantEvent.remove_all_of(&listener);
  StorePurchasesHandler::PurchaseGrantEvent.add(&listener, &EventOfferGrants::PurchaseCompliteHandler);
}

void EventOfferGrants::PurchaseCompliteHandler(int /*count*/, TypeMoney /*typeMoney*/, const std::string& id) {
  // The worlds share their offers' rows: the first row that names the product says which offer it is.
  for (const WorldTraits* traits : WorldRows::All) {
    // The return matters as much as the match: since worlds share these rows, going on would grant
    // the same purchase once per world.
    if (IsRow(id, traits->FirstOfferProductKey)) return Grant(AmberOfFirstOffer, false);
    if (IsRow(id, traits->SecondOfferProductKey)) return Grant(AmberOfSecondOffer, true);
  }
}

const WorldTraits* EventOfferGrants::LastProposer(bool secondOffer) {
  const WorldTraits* proposer = nullptr;
  double latest = 0;
  for (const WorldTraits* traits : WorldRows::All) {
    std::shared_ptr<TimerObject> timer = EventOfferPurchasesController::GetOfferTimer(*traits, secondOffer);
    // The first timer found is taken whatever its start; later ones must be strictly newer. Starts
    // of 100, 300 and 300 pick the second world.
    if (!timer || (proposer && timer->TimeStart <= latest)) continue;
    proposer = traits;
    latest = timer->TimeStart;
  }
  return proposer;
}

void EventOfferGrants::Grant(double amber, bool secondOffer) {
  // One open world is enough to hand the whole grant over; returning here keeps it from being
  // repeated for each open world.
  for (TypeGameEvent type : AllGameEvents)
    if (OpenEventWorlds::IsOpen(type)) return OpenEventWorlds::AddAmberToOpenWorlds(amber, secondOffer);
  const WorldTraits* proposer = LastProposer(secondOffer);
  EventDataWrapper* data = proposer && GameEventSystem::IsLoaded()
                               ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(proposer->Type)
                               : nullptr;
  if (!data) {
    engine::Log::errorf("EVENTS: the amber offer {} was bought with no event world open and none proposed it",
                        secondOffer ? 2 : 1);
    return;
  }
  data->AddAmber(amber, false);
  // The amber is added even when there is no statistics object to hold the bought flag.
  if (EventStatisticDataWrapper* statistics = data->GetStatiscticData()) {
    if (secondOffer) {
      statistics->SetDwEventSecondOfferIsBought();
    } else {
      statistics->SetDwEventFirstOfferIsBought();
    }
  }
}
