#pragma once

#include <string>

#include "economy/offers/AbstractOfferPurchasePopup.h"
#include "events/traits/WorldTraits.h"

// The popup of one of a world's two amber offers: the offer's store tile and its countdown. Its world is set by
// whoever opens it; a popup opened without one belongs to the world whose board is open.
class EventOfferPopup : public AbstractOfferPurchasePopup {
 public:
  const WorldTraits* world = nullptr;
  // The tile that buys; the countdown has no label when it is set.
  engine::Handle<StoreElem> storeElem;

  // The second offer (the window's) or the first.
  virtual bool IsSecondOffer() const = 0;

  // The hours a season lasts, at least a day: an offer never runs longer than its season.
  static int SeasonHours(TypeGameEvent type);

  std::shared_ptr<TimerObject> GetTimer() override;
  void StopTimer() override;
  engine::Vector3 GetPositionPurchaseButton() override;
  void SetPurchaseButtonAsActive() override;
  std::string GetTimerString(const TimeLeft& time) override;

 protected:
  void Initializing() override;
  // The popup's parts, the same for both offers but for the texts and the catalogue row.
  template <class T>
  static void Register(const char* path, const char* titleKey, const char* textKey, const char* nameKey);
};
