/*
 * Handles each rich event by the state it meets: before a start it is dropped and counted, while
 * the start is under way it is held in the waiting list, and once started it goes to the journal.
 * The answer to the start request settles the state and empties the waiting list either way.
 */
#include "platform/AttributionStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/net/WebRequest.h"
#include "platform/AttributionRoute.h"
#include "platform/EmbeddedServer.h"
#include "platform/EventsJournal.h"
#include "platform/WebCalls.h"

namespace platform {

AttributionStandIn& AttributionStandIn::instance() {
  static AttributionStandIn attribution;
  // Static locals are initialised once, so the hooks are joined on the first call only.
  static const bool joined =
      engine::SubsystemHooks::join({.name = "platform attribution", .detach = [] { attribution.LogDroppedEvents(); }});
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::AttributionStandIn", [] { attribution.Reset(); });
  (void)joined;
  (void)joinedProcessState;
  return attribution;
}

void AttributionStandIn::Reset() {
  developerKey.clear();
  appId.clear();
  customerUserId.clear();
  debug = false;
  starting = false;
  started = false;
  dropped = 0;
  waiting.clear();
}

void AttributionStandIn::Start(const std::string& key, const std::string& callbackObject) {
  // A repeated start does nothing while one is running or has succeeded. A refusal leaves both
  // flags false, so a later call may try again.
  if (started || starting) return;
  // Set before sending, so that events arriving from now on are held and not dropped.
  starting = true;
  auto request = engine::WebRequest::get(EmbeddedServer::url(AttributionRoute::path));
  request->set_log_name("the attribution start");
  request->set_timeout(RequestTimeoutSeconds);
  request->set_request_header(AttributionRoute::DeveloperKeyHeader, key);
  WebCalls::instance().send(request, [this, callbackObject](const engine::WebRequest& answer) {
    starting = false;
    if (answer.result() != engine::WebRequest::Result::Success) {
      engine::Log::errorf("ATTRIBUTION: the start was refused ({}); no attribution in this run",
                          answer.response_code() ? "HTTP " + std::to_string(answer.response_code()) : answer.error());
      // Held events join the count: 3 dropped before the start and 2 waiting make 5.
      dropped += waiting.size();
      waiting.clear();
      return;
    }
    started = true;
    // The start line goes in ahead of the held events, which follow in the order they were sent.
    // The ids and the debug flag are read now, so values set while the request was under way are
    // the ones written.
    EventsJournal::instance().Write(Sink, "start", "",
                                    {{"app_id", appId},
                                     {"debug", debug},
                                     {"callback_object", callbackObject},
                                     {"customer_user_id", customerUserId}});
    for (const RichEvent& event : waiting) Write(event);
    waiting.clear();
  });
}

void AttributionStandIn::SendRichEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  if (started) {
    Write({name, values});
  } else if (starting) {
    waiting.push_back({name, values});
  } else {
    ++dropped;
  }
}

void AttributionStandIn::Write(const RichEvent& event) const {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.values) values[key] = value;
  EventsJournal::instance().Write(Sink, "event", event.name, values);
}

void AttributionStandIn::LogDroppedEvents() {
  if (dropped == 0) return;
  engine::Log::infof("ATTRIBUTION: {} event(s) dropped with the SDK not started", dropped);
  // Cleared once logged, so another call doesn't report the same events again.
  dropped = 0;
}

}  // namespace platform
