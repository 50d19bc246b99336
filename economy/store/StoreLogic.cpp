/*
 * Forwards the game's store calls to Store and raises Store's three events again for this object's
 * own listeners. Init links the two and the destructor unlinks them. A completed purchase runs
 * from Store through BuyCompliteEvent to StorePurchasesHandler, which grants it.
 */
#include "economy/store/StoreLogic.h"

#include "economy/store/Store.h"
#include "economy/store/StorePurchasesHandler.h"

StoreLogic::~StoreLogic() {
  // The handlers added in Init capture this, so they must leave Store's events before the object
  // is gone.
  Store::InitedEvent.remove_all_of(this);
  Store::BuyCompliteEvent.remove_all_of(this);
  Store::BuyProcedureEndEvent.remove_all_of(this);
}

void StoreLogic::Init() {
  // The flag keeps a second Init from adding the handlers again, which would grant one purchase
  // twice; Store::Init below still runs on each call.
  if (!subscribed) {
    subscribed = true;
    Store::InitedEvent.add(this, [this] { InitedEvent.invoke(); });
    Store::BuyCompliteEvent.add(this, [this](int count, TypeMoney typeMoney, const std::string& id) {
      BuyCompliteEvent.invoke(count, typeMoney, id);
    });
    Store::BuyProcedureEndEvent.add(this, [this] { BuyProcedureEndEvent.invoke(); });
    // The grants are the first to hear of a purchase.
    BuyCompliteEvent.add(&StorePurchasesHandler::PurchaseCompliteHandler);
  }
  Store::Init();
}

void StoreLogic::BuyGoods(const std::string& key) { Store::BuyGoods(key); }
void StoreLogic::BuyComplite(const std::string& key) { Store::BuyComplite(key); }
bool StoreLogic::IsInitialized() const { return Store::IsInitialized(); }

std::string StoreLogic::GetProductLocalizedTitleById(const std::string& key) const {
  return Store::GetProductLocalizedTitleById(key);
}
std::string StoreLogic::GetProductLocalizedDescriptionById(const std::string& key) const {
  return Store::GetProductLocalizedDescriptionById(key);
}
std::string StoreLogic::GetProductLocalizedPriceById(const std::string& key) const {
  return Store::GetProductLocalizedPriceById(key);
}

void StoreLogic::SetSounds(const std::string& soundFine, const std::string& soundFatal) {
  Store::SoundFine = soundFine;
  Store::SoundFatal = soundFatal;
}

void StoreLogic::RestorePurchases() { Store::RestorePurchases(); }
