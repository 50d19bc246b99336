#include "services/analytics/AnalyticsLoader.h"

#include "engine/core/Log.h"
#include "services/PolicyChecker.h"
#include "services/analytics/Analytics.h"

void AnalyticsLoader::InitAnalytics(const std::string& key) {
  if (key == analyticsId) return;
  analyticsId = key;
  StartSdk(key);
  engine::Log::infof("ANALYTICS: the ads plugin started the analytics with the key {}", KeyForLog(key));
}

void AnalyticsLoader::StartSdk(const std::string& key) {
  IProductAnalytics* sdk = Analytics::GetProductAnalytics();
  if (!sdk) return;
  // A player who refused personalised ads is opted out of the product analytics too.
  sdk->SetOptOut(!PolicyChecker::CanShowPersonalizedAds);
  sdk->SetLogging(false);
  sdk->Start(key);
}

std::string AnalyticsLoader::KeyForLog(const std::string& key) {
  // A key of four characters or fewer would show whole.
  if (key.size() <= 4) return "(a short key)";
  return "ending \"" + key.substr(key.size() - 4) + "\"";
}
