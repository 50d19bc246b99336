/*
 * Writes plugin events to the journal, the first value as the event's name and the rest as its
 * arguments in order. An empty list writes nothing.
 */
#include "platform/PluginEventsStandIn.h"

#include <nettle/sha2.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/EventsJournal.h"

namespace platform {

std::string PluginEventsStandIn::Fingerprint(const std::string& text) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  std::string out = "sha256:";
  // Six bytes of the digest give 12 hex digits, enough to match equal texts across entries without
  // showing them.
  for (int i = 0; i < 6; ++i) out += fmt::format("{:02x}", digest[i]);
  return out;
}

void PluginEventsStandIn::SendEvent(const std::vector<std::string>& values) {
  if (values.empty()) return;
  const std::string& name = values.front();
  // The purchase events carry the store's receipt first: it stays out of the file.
  const bool receiptFirst = name.rfind("inapp_", 0) == 0;
  nlohmann::ordered_json args = nlohmann::ordered_json::array();
  // For "inapp_x", "r", "5" the arguments become the fingerprint of "r" and then "5"; under
  // another name both stay as they are.
  for (std::size_t i = 1; i < values.size(); ++i)
    args.push_back(i == 1 && receiptFirst ? Fingerprint(values[i]) : values[i]);
  EventsJournal::instance().Write(Sink, "event", name, {{"args", args}});
}

}  // namespace platform
