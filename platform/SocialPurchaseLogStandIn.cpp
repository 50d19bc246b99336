/*
 * Passes each purchase straight to the shared events journal with its price and currency as given,
 * keeping no state of its own.
 */
#include "platform/SocialPurchaseLogStandIn.h"

#include "platform/EventsJournal.h"

namespace platform {

SocialPurchaseLogStandIn& SocialPurchaseLogStandIn::instance() {
  static SocialPurchaseLogStandIn log;
  return log;
}

void SocialPurchaseLogStandIn::LogPurchase(float price, const std::string& currency) {
  EventsJournal::instance().Write(Sink, "purchase", "purchase", {{"price", price}, {"currency", currency}});
}

}  // namespace platform
