#pragma once

#include "platform/EmbeddedServer.h"

namespace platform {

// The stand-in of the maker's rates service: "currency/<yyyy-MM-dd>/?access_key=<key>&base=EUR" answers
// {"success":true,"date":..,"base":"EUR","rates":{..}} with the fixed table of assets/web/currency-rates.json. A
// key other than the "RatesAccessKey" setting answers 401, a malformed date or another base 400.
class CurrencyRatesRoute {
 public:
  static constexpr const char* prefix = "currency/";

  // Adds the route to the process-wide server and makes sure it answers.
  static void ensure_running();
  static void add_to(EmbeddedServer& server);
};

}  // namespace platform
