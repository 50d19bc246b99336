#pragma once

#include <string>

#include "services/analytics/ISocialPurchaseLog.h"

namespace platform {

// The desktop's social-network purchase log: each purchase is one line of sink "social" in events.jsonl.
class SocialPurchaseLogStandIn : public ISocialPurchaseLog {
 public:
  static constexpr const char* Sink = "social";

  static SocialPurchaseLogStandIn& instance();
  void LogPurchase(float price, const std::string& currency) override;
};

}  // namespace platform
