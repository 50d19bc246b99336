#pragma once

#include "events/world/offers/EventOfferPopup.h"

// A world's first offer: 50000 amber until the season's last part begins.
class EventFirstOfferPopup : public EventOfferPopup {
  ENGINE_COMPONENT(EventFirstOfferPopup, "EventFirstOfferPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/EventFirstOfferPopup";
  static void RegisterTemplate();

  bool IsSecondOffer() const override { return false; }
};
