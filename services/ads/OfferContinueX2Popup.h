#pragma once

#include "core/data/TypeAdWarning.h"
#include "kit/popups/PlainPopup.h"

// Offered when a double-coins period ends: a video buys another 20 minutes of double coins.
class OfferContinueX2Popup : public PlainPopup {
  ENGINE_COMPONENT(OfferContinueX2Popup, "GuiScripts.Popups.OfferContinueX2Popup")

 public:
  static constexpr const char* TemplatePath = "Popups/OfferContinueX2Popup";
  static void RegisterTemplate();

  TypeAdWarning typeAdWarning = TypeAdWarning::x2BenefitUpgrade;

  // The video button.
  void BuyDoubleCoins();

 private:
  void Completed();
};
