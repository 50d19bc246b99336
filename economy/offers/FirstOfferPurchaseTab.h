#pragma once

#include "economy/offers/AbstractOfferPurchaseTab.h"

class IMainWindow;

// The first timed offer's side tab on the main window: its countdown, and a tap opens the offer's popup.
class FirstOfferPurchaseTab : public AbstractOfferPurchaseTab {
  ENGINE_COMPONENT(FirstOfferPurchaseTab, "GuiScripts.FirstOfferPurchaseTab")

 public:
  // Puts the tab's art, countdown and tap on the main window's offer tab (once per window).
  static FirstOfferPurchaseTab* AddTo(IMainWindow& window);

  std::shared_ptr<TimerObject> GetTimer() override;
  bool IsNoAds() override;
  void OnStopTimer() override;
  void OpenOfferPopup() override;
};
