#pragma once

#include "economy/offers/AbstractOfferPurchaseTab.h"
#include "events/traits/WorldTraits.h"

class EventOfferPurchasesController;

// The side tab of one of a world's two offers: it counts the offer down while it runs unbought, and a tap opens
// the offer's popup again.
class EventOfferPurchaseTab : public AbstractOfferPurchaseTab {
  ENGINE_COMPONENT(EventOfferPurchaseTab, "EventOfferPurchaseTab")

 public:
  // The canvas of both tabs on the world's object, sorted over the world's screen and under the popups.
  static constexpr int CanvasSortingOrder = 60;

  const WorldTraits* traits = nullptr;
  bool second = false;

  // Builds the tabs' canvas under `root` ("OfferTabs", with "FirstOfferTab" over "SecondOfferTab" on the right
  // edge) and gives the controller its two tab scripts.
  static void BuildTabs(engine::GameObject& root, EventOfferPurchasesController& offers);

  std::shared_ptr<TimerObject> GetTimer() override;
  // The season's flag of this offer bought.
  bool IsNoAds() override;
  void OnStopTimer() override;
  void OpenOfferPopup() override;
};
