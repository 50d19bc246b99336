/*
 * Recording implementations of the three analytics interfaces, for tests to hand to the game. The
 * product analytics fake keeps one ordered list of calls, so the order of opt-out, start and
 * events can be checked. The attribution fake keeps the last value of each setting beside a list
 * of events, and the purchase fake keeps formatted lines. None of them sends anything.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/analytics/IAttributionSdk.h"
#include "services/analytics/IProductAnalytics.h"
#include "services/analytics/ISocialPurchaseLog.h"

namespace analyticstest {

// Every call the game makes to the product analytics, in order.
class RecordingAnalytics : public IProductAnalytics {
 public:
  // One entry per call; name stays empty where the call has none, and values then carries the bare
  // argument, such as the opt-out flag.
  struct Call {
    std::string kind;  // "opt_out", "logging", "start", "user_properties", "user_property", "event"
    std::string name;
    UserProperties values;
  };
  void SetOptOut(bool optOut) override { calls.push_back({"opt_out", "", optOut}); }
  void SetLogging(bool enabled) override { calls.push_back({"logging", "", enabled}); }
  void Start(const std::string& key) override { calls.push_back({"start", key, nullptr}); }
  void SetUserProperties(const UserProperties& properties) override {
    calls.push_back({"user_properties", "", properties});
  }
  void SetUserProperty(const std::string& name, const UserProperties& value) override {
    calls.push_back({"user_property", name, value});
  }
  void LogEvent(const std::string& name, const UserProperties& properties) override {
    calls.push_back({"event", name, properties});
  }

  // Joins kind and name for comparing whole sequences: a start with key k gives "start k", a call
  // without a name just its kind.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.name.empty() ? c.kind : c.kind + " " + c.name);
    return out;
  }
  // The properties of the last refresh.
  UserProperties LastProperties() const {
    // Searches from the end, so the newest call wins; null means that there was none.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->kind == "user_properties") return it->values;
    return nullptr;
  }
  // The pointer refers into calls, so it is valid until the list grows or is cleared.
  const Call* LastEvent(const std::string& name) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->kind == "event" && it->name == name) return &*it;
    return nullptr;
  }

  std::vector<Call> calls;
};

// Settings overwrite each other and leave no trace of their order; events keep theirs.
class RecordingAttribution : public IAttributionSdk {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };
  void SetDeveloperKey(const std::string& key) override { developerKey = key; }
  void SetDebug(bool value) override { debug = value; }
  void SetAppId(const std::string& id) override { appId = id; }
  void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
  void Start(const std::string& key, const std::string& object) override {
    startedWith = key;
    callbackObject = object;
  }
  void SendRichEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    events.push_back({name, values});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }

  std::string developerKey, appId, customerUserId, startedWith, callbackObject;
  // Starts as true, so a false value shows that SetDebug was called.
  bool debug = true;
  std::vector<Event> events;
};

class RecordingPurchaseLog : public ISocialPurchaseLog {
 public:
  // to_string writes six decimals, so 0.99 in USD is recorded as "0.990000 USD".
  void LogPurchase(float price, const std::string& currency) override {
    purchases.push_back(std::to_string(price) + " " + currency);
  }
  std::vector<std::string> purchases;
};

}  // namespace analyticstest
