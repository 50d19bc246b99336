#pragma once

#include <string>

// The social-network SDK's purchase log. The stand-in lives in platform/; app/ plugs it in (Analytics).
class ISocialPurchaseLog {
 public:
  virtual ~ISocialPurchaseLog() = default;
  virtual void LogPurchase(float price, const std::string& currency) = 0;
};
