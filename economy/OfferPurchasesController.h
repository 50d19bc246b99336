#pragma once

#include "engine/core/Component.h"

// The starter offer of the main scene. For now it brings the offer's side tab in; the offer, its timer and
// its popup come with the shop.
class OfferPurchasesController : public engine::Component {
  ENGINE_COMPONENT(OfferPurchasesController, "OfferPurchasesController")

 public:
  void Init();
};
