#pragma once

#include <string>
#include <vector>

namespace platform {

// The native ads library's plugin events: each event is one line of sink "plugin" in events.jsonl, its texts
// under "args". A purchase event's receipt is written only as a short SHA-256 fingerprint.
class PluginEventsStandIn {
 public:
  static constexpr const char* Sink = "plugin";

  static void SendEvent(const std::vector<std::string>& values);
  // "sha256:" and the first 12 hex digits of the text's SHA-256.
  static std::string Fingerprint(const std::string& text);
};

}  // namespace platform
