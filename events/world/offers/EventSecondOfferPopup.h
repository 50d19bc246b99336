#pragma once

#include "events/world/offers/EventOfferPopup.h"

// A world's second offer: 5000000 amber until the season ends.
class EventSecondOfferPopup : public EventOfferPopup {
  ENGINE_COMPONENT(EventSecondOfferPopup, "EventSecondOfferPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventSecondOfferPopup";
  static void RegisterTemplate();

  bool IsSecondOffer() const override { return true; }
};
