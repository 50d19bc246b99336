#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/web/WWWLoaderResult.h"

// Exchange rates for purchase values, downloaded once at the first clock synchronisation (the previous day's
// rates against EUR) and asked again at once after every failure. Until they arrive every value converts to 0.
class CurrencyConverter {
 public:
  // The rates service's base http(s) address (default: the built-in server) and its access key, a secret: it is
  // never logged.
  static constexpr const char* HostSetting = "RatesHost";
  static constexpr const char* AccessKeySetting = "RatesAccessKey";
  static constexpr const char* DefaultAccessKey = "6c1f0e9a3b7d4c2e8f5a9b0d1e3c7a64";
  static constexpr int TimeoutSeconds = 20;

  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  // Run by the engine once the app starts.
  static void Init();
  static bool IsInited() { return inited; }

  // rate(USD) × price ÷ rate(code); 0 without both rates.
  static double ConvertToUSD(std::string_view currencyCode, double price);
  static bool HasRates() { return currencyValues.has_value(); }

  // <host>/currency/<yyyy-MM-dd of now − 1 day>/?access_key=<key>&base=EUR
  static std::string RatesLink(double now);
  static std::string DateOf(double seconds);

 private:
  static void OnSynchronizedHandler();
  static void Download();
  static void ParseResult(const WWWLoaderResult& result);

  static inline bool inited = false;
  static inline std::optional<std::map<std::string, double, std::less<>>> currencyValues;
};
