#pragma once

#include <string>

#include "services/analytics/UserProperties.h"

// The product-analytics SDK as the game uses it. The stand-in lives in platform/; app/ plugs it in (Analytics).
class IProductAnalytics {
 public:
  virtual ~IProductAnalytics() = default;
  // Opted out, the SDK sends nothing; set before every start.
  virtual void SetOptOut(bool optOut) = 0;
  virtual void SetLogging(bool enabled) = 0;
  virtual void Start(const std::string& analyticsKey) = 0;
  virtual void SetUserProperties(const UserProperties& properties) = 0;
  virtual void SetUserProperty(const std::string& name, const UserProperties& value) = 0;
  virtual void LogEvent(const std::string& name, const UserProperties& properties) = 0;
};
