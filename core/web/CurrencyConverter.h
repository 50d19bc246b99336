#pragma once

#include <string_view>

// Exchange rates for purchase values; until the rates arrive every value converts to 0.
class CurrencyConverter {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static void Init();
  static bool IsInited() { return inited; }
  // A store price in US dollars; 0 while no rates are known (none are loaded yet).
  static double ConvertToUSD(std::string_view currencyCode, double price);

 private:
  static bool inited;
};
