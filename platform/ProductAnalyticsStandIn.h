#pragma once

#include <cstddef>
#include <string>

#include "services/analytics/IProductAnalytics.h"

namespace platform {

// The desktop's product analytics: every call from the start on, while not opted out, is one line of sink
// "analytics" in events.jsonl (EventsJournal): kinds "start", "opt_out", "user_properties", "user_property" and
// "event". Calls before the start or while opted out are dropped; their count is logged in one line when the
// run ends. It keeps a device id of its own in the data folder.
class ProductAnalyticsStandIn : public IProductAnalytics {
 public:
  static constexpr const char* Sink = "analytics";
  static constexpr const char* DeviceIdFile = "analytics-device-id";

  static ProductAnalyticsStandIn& instance();

  void SetOptOut(bool optOut) override;
  void SetLogging(bool enabled) override { logging = enabled; }
  void Start(const std::string& analyticsKey) override;
  void SetUserProperties(const UserProperties& properties) override;
  void SetUserProperty(const std::string& name, const UserProperties& value) override;
  void LogEvent(const std::string& name, const UserProperties& properties) override;

  bool IsStarted() const { return started; }
  bool IsOptedOut() const { return optedOut; }
  std::size_t DroppedCalls() const { return dropped; }
  // 32 hex digits, made at the first start and kept in the data folder.
  std::string DeviceId();
  // Logs the dropped calls so far in one line, then counts afresh.
  void LogDroppedCalls();
  // Forgets the run (a new run in tests).
  void Reset();

 private:
  // Counts the call when it must be dropped.
  bool Accepts();

  bool started = false;
  // The key of the last start: the ads plugin and the key-list loader may both start the SDK with it.
  std::string startedKey;
  bool optedOut = false;
  bool logging = true;
  std::size_t dropped = 0;
  std::string deviceId;
};

}  // namespace platform
