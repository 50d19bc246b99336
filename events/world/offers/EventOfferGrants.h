#pragma once

#include "events/world/WorldTraits.h"

// Where a bought amber offer goes: the two offers are one pair of catalogue rows for every world.
class EventOfferGrants {
 public:
  // Every world whose board is open gets the amber and the offer's bought flag. With none open (the queued popup
  // opened after the player left, a purchase that completes at the next start) the world that proposed that offer
  // last gets them; with no such world the purchase is logged as lost.
  static void Grant(double amber, bool secondOffer);
  // The world whose timer of that offer exists and started last; null with none.
  static const WorldTraits* LastProposer(bool secondOffer);
};
