#pragma once

#include <memory>
#include <string>

#include "core/data/TimerObject.h"
#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

// The main game's first timed offer: no ads with diamonds ("offernoads"). A player without no-ads, from the second
// session on and with seven creatures opened, is offered it once, at a region change that ends in region 0; from
// the popup's opening it runs a day with a side tab. Run out unbought, the store keeps a sale for two more days.
class OfferPurchasesController : public engine::Component {
  ENGINE_COMPONENT(OfferPurchasesController, "OfferPurchasesController")

 public:
  static constexpr double OfferSeconds = 86400;
  static constexpr double StoreSaleSeconds = 172800;
  static constexpr int OpenedCreaturesForOffer = 7;
  static constexpr int SessionForOffer = 2;
  static constexpr float QueueDelay = 1.0f;

  std::string firstOpenOfferPurchaseSound = "offer_open";

  // The controller of the main scene, null outside it.
  static OfferPurchasesController* Instance() { return instance.get(); }

  void Init();
  // The saved offer timer, or null.
  static std::shared_ptr<TimerObject> GetFirstOfferTimer();
  static void StopFirstOfferPurchase();
  static void StartOfferInStoreTimer();
  void BuyCompliteHandler(int count, TypeMoney typeMoney, const std::string& id);
  // Whether the offer waits for a region change to be given.
  bool IsWaitingForRegionChange() const { return waitingForRegion; }

  void on_destroy() override;

 private:
  void CheckOffer();
  void ChangeRegionFinishedHandler();
  void OfferOpening();
  void StopWaiting();

  static inline engine::Handle<OfferPurchasesController> instance;
  engine::EventToken buyToken = 0;
  bool waitingForRegion = false;
};
