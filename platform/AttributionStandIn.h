#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "services/analytics/IAttributionSdk.h"

namespace platform {

// The desktop's attribution SDK: the start asks the built-in server's attribution route (AttributionRoute), the
// developer key in a request header, never in the address or a log. Once the server said yes, every rich event is
// one line of sink "attribution" in events.jsonl; events sent while the answer is on its way wait for it, and
// events with no start (or a refused one) are dropped, counted in one log line when the run ends.
class AttributionStandIn : public IAttributionSdk {
 public:
  static constexpr const char* Sink = "attribution";
  static constexpr int RequestTimeoutSeconds = 20;

  static AttributionStandIn& instance();

  void SetDeveloperKey(const std::string& key) override { developerKey = key; }
  void SetDebug(bool value) override { debug = value; }
  void SetAppId(const std::string& id) override { appId = id; }
  void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
  void Start(const std::string& developerKey, const std::string& callbackObject) override;
  void SendRichEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

  bool IsStarted() const { return started; }
  bool IsStarting() const { return starting; }
  std::size_t DroppedEvents() const { return dropped; }
  void LogDroppedEvents();
  // Forgets the run (a new run in tests).
  void Reset();

 private:
  struct RichEvent {
    std::string name;
    std::map<std::string, std::string> values;
  };
  void Write(const RichEvent& event) const;

  std::string developerKey;
  std::string appId;
  std::string customerUserId;
  bool debug = false;
  bool starting = false;
  bool started = false;
  std::size_t dropped = 0;
  std::vector<RichEvent> waiting;
};

}  // namespace platform
