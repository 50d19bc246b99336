/*
 * Turns analytics calls into lines of the events journal. Start opens the gate, and each later
 * property or event call passes Accepts, which either lets it reach EventsJournal or adds it to
 * the dropped count. The start line carries the device id, which is read from the data folder or
 * made on demand and then cached in the object. One instance serves the process, and its first use
 * joins the detach hook that reports the dropped calls and the process-state reset.
 */
#include "platform/ProductAnalyticsStandIn.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/services/Platform.h"
#include "platform/EventsJournal.h"
#include "platform/WholeFile.h"
#include "services/analytics/AnalyticsLoader.h"

namespace platform {

namespace {

// Lower case only, as NewDeviceId writes it: a file with upper-case or missing digits does not
// count as an id and gets a new one.
bool IsDeviceId(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Four 32-bit draws padded to 8 digits each give the 32 characters IsDeviceId asks for. Without
// the padding a small draw would shorten the id, and the next run would reject it.
std::string NewDeviceId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

ProductAnalyticsStandIn& ProductAnalyticsStandIn::instance() {
  static ProductAnalyticsStandIn analytics;
  // The dropped calls are told once, when the run's loop ends.
  static const bool joined = engine::SubsystemHooks::join(
      {.name = "platform product analytics", .detach = [] { analytics.LogDroppedCalls(); }});
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::ProductAnalyticsStandIn", [] { analytics.Reset(); });
  (void)joined;
  (void)joinedProcessState;
  return analytics;
}

// Only the cached device id is cleared, not its file, so the next DeviceId call reads the same id
// back when the file could be kept.
void ProductAnalyticsStandIn::Reset() {
  started = false;
  startedKey.clear();
  optedOut = false;
  logging = true;
  dropped = 0;
  deviceId.clear();
}

std::string ProductAnalyticsStandIn::DeviceId() {
  if (!deviceId.empty()) return deviceId;
  const auto file = engine::Platform::data_folder() / DeviceIdFile;
  const std::optional<std::string> text = ReadWhole(file);
  // Without a newline find gives npos and substr keeps the whole text, so a file with or without a
  // line end reads alike.
  const std::string stored = text ? text->substr(0, text->find('\n')) : std::string();
  if (IsDeviceId(stored)) return deviceId = stored;
  // A pipe, a folder or a device in its place is never opened to write through: kept aside, a new id made.
  if (!text && IsPresent(file)) {
    const auto aside = engine::FileWriter::keep_aside(file);
    engine::Log::errorf("ANALYTICS: {} cannot be read; kept as {}", DeviceIdFile,
                        aside ? aside->filename().string() : std::string("it was"));
  }
  deviceId = NewDeviceId();
  // Without the file the id lives for this run only.
  if (!WriteWhole(file, deviceId + "\n"))
    engine::Log::errorf("ANALYTICS: cannot keep the analytics device id in {}", DeviceIdFile);
  return deviceId;
}

void ProductAnalyticsStandIn::SetOptOut(bool optOut) {
  // Compared before the flag is overwritten, so setting the same value twice writes one line at
  // most. Before the start only the flag changes, and the start line reports it.
  const bool changed = optOut != optedOut;
  optedOut = optOut;
  if (started && changed) EventsJournal::instance().Write(Sink, "opt_out", "", {{"opt_out", optOut}});
}

void ProductAnalyticsStandIn::Start(const std::string& analyticsKey) {
  // Started again with the same key, the SDK goes on as it was.
  if (started && analyticsKey == startedKey) return;
  started = true;
  startedKey = analyticsKey;
  // The key is named by its end only, like in the log.
  EventsJournal::instance().Write(Sink, "start", "",
                                  {{"device_id", DeviceId()},
                                   {"key", AnalyticsLoader::KeyForLog(analyticsKey)},
                                   {"opt_out", optedOut},
                                   {"logging", logging}});
}

// Ask once per incoming call, since a refusal counts: two events before the start and one while
// opted out make 3.
bool ProductAnalyticsStandIn::Accepts() {
  if (started && !optedOut) return true;
  ++dropped;
  return false;
}

void ProductAnalyticsStandIn::SetUserProperties(const UserProperties& properties) {
  if (Accepts()) EventsJournal::instance().Write(Sink, "user_properties", "", properties);
}

void ProductAnalyticsStandIn::SetUserProperty(const std::string& name, const UserProperties& value) {
  if (Accepts()) EventsJournal::instance().Write(Sink, "user_property", name, {{"value", value}});
}

void ProductAnalyticsStandIn::LogEvent(const std::string& name, const UserProperties& properties) {
  if (Accepts()) EventsJournal::instance().Write(Sink, "event", name, properties);
}

void ProductAnalyticsStandIn::LogDroppedCalls() {
  if (dropped == 0) return;
  engine::Log::infof("ANALYTICS: {} call(s) dropped before the start or while opted out", dropped);
  // Cleared after the report, so a second call stays silent until something more is dropped.
  dropped = 0;
}

}  // namespace platform
