#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "events/traits/WorldTraits.h"

// Where a bought amber offer goes: the two offers are one pair of catalogue rows for every world.
class EventOfferGrants {
 public:
  static constexpr double AmberOfFirstOffer = 50000;
  static constexpr double AmberOfSecondOffer = 5000000;

  // Hears every completed purchase, before the store's save (StorePurchasesHandler::PurchaseGrantEvent); again
  // leaves one listener.
  static void Listen();
  // A product of a world's row (its first or second offer) grants that offer's amber.
  static void PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id);
  // Every world whose board is open gets the amber and the offer's bought flag. With none open (the queued popup
  // opened after the player left, a purchase that completes at the next start) the world that proposed that offer
  // last gets them; with no such world the purchase is logged as lost.
  static void Grant(double amber, bool secondOffer);
  // The world whose timer of that offer exists and started last; null with none.
  static const WorldTraits* LastProposer(bool secondOffer);
};
