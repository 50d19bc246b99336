#pragma once

#include <string>

// Starts the product-analytics SDK with a key; the ads plugin holds one and hands it the key of its own settings.
class AnalyticsLoader {
 public:
  // The key it last started the SDK with.
  std::string analyticsId;

  // Nothing when the key is the one it last used.
  void InitAnalytics(const std::string& analyticsId);

  // Opts out unless the player agreed to personalised ads, turns the SDK's own logging off and starts it.
  static void StartSdk(const std::string& key);
  // How a log line names a key: its last four characters only.
  static std::string KeyForLog(const std::string& key);
};
