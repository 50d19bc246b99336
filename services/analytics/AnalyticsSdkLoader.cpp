/*
 * Runs at start-up as a chain of coroutines and callbacks. The download fills the key and
 * test-device tables, InitAnalytics settles whether this install may send, and
 * ContinueInitingAnalytics picks the key and starts the SDK. The permission and the key are kept
 * in SPlayerPrefs, so later runs reuse the first decision instead of making it again. A failed or
 * late download still goes through the chain with an empty key, which lets a stored key take over;
 * only a malformed banner value ends it early.
 */
#include "services/analytics/AnalyticsSdkLoader.h"

#include <algorithm>
#include <charconv>

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "core/save/SPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Platform.h"
#include "services/analytics/AnaliticsSettings.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLoader.h"

namespace {

// Removes every carriage return, not just a trailing one, so lists with CRLF line ends give the
// same keys and values as LF ones.
std::string WithoutCarriageReturns(std::string_view text) {
  std::string out(text);
  std::erase(out, '\r');
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void AnalyticsSdkLoader::awake() {
  current = engine::Handle<AnalyticsSdkLoader>(this);
  analyticsData.clear();
  testDevices.clear();
  start_routine(LoadingRoutine());
}

// The callback captures this, so it must not outlive the component; the flag is true only between
// subscribing and the event's arrival.
void AnalyticsSdkLoader::on_destroy() {
  if (subscribed) PlayerData::PlayerDataInitedEvent().remove_owner(this);
}

void AnalyticsSdkLoader::ParseKeyList(std::string_view text) {
  std::size_t begin = 0;
  // The bound is inclusive: a final line without LF sets begin to size + 1 and ends the loop,
  // while text ending in LF gives one last empty line, which is skipped for having no comma.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    const std::size_t comma = line.find(',');
    // Exactly two fields: one comma, neither side empty once the carriage returns are gone.
    if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) continue;
    std::string key = WithoutCarriageReturns(line.substr(0, comma));
    std::string value = WithoutCarriageReturns(line.substr(comma + 1));
    if (key.empty() || value.empty()) continue;
    // Each test device line adds an entry, whereas emplace leaves an existing key alone, so the
    // first of two equal keys wins.
    if (key == TestDeviceLine)
      testDevices.push_back(std::move(value));
    else
      analyticsData.emplace(std::move(key), std::move(value));
  }
}

std::optional<int32_t> AnalyticsSdkLoader::ParseInteger(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so the plus is removed by hand. "+7" gives 7, and
  // "+-7" is refused here because the rest would otherwise parse as -7.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops early and is refused, as are an empty text and a
  // number outside the int32_t range.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

engine::Routine AnalyticsSdkLoader::LoadingRoutine() {
  auto request = engine::WebRequest::get(LinkList::Instance().GetActualLink(TypeLink::AnalyticsLink));
  request->set_log_name("the analytics key list");
  request->send();
  bool answered = true;
  // Completion is tested before the time, so an answer that arrives as the time runs out still
  // counts. With frames of half a second, twelve waits bring 6 down to 0 and the next pass aborts.
  while (!request->is_done()) {
    if (timeToLoad <= 0) {
      answered = false;
      request->abort();
      break;
    }
    timeToLoad -= engine::Time::delta_time();
    co_await engine::NextFrame{};
  }
  std::string key;
  if (!answered) {
    engine::Log::warning("ANALYTICS: no key list within the time allowed; going on without it");
  } else if (request->result() != engine::WebRequest::Result::Success) {
    engine::Log::warningf("ANALYTICS: no key list ({}); going on without it", request->error());
  } else {
    ParseKeyList(request->text());
    if (auto banner = analyticsData.find(BannerLine); banner != analyticsData.end()) {
      const std::optional<int32_t> value = ParseInteger(banner->second);
      if (!value) {
        // The list is broken: neither the SDK nor the permission is settled in this run.
        engine::Log::error("ANALYTICS: the key list's \"banner\" is not an integer (format error)");
        co_return;
      }
      // Any non-zero integer turns the banner on; without a banner line the setting keeps the
      // value it had.
      AnaliticsSettings::IsAvailableBanner = *value != 0;
    }
    if (auto line = analyticsData.find(KeyListLine); line != analyticsData.end()) key = line->second;
  }
  actualAnalyticsId = key;
  InitAnalytics();
}

void AnalyticsSdkLoader::InitAnalytics() {
  const std::string device = engine::Platform::device_id();
  engine::Log::infof("ANALYTICS: device id {}", device);
  AnaliticsSettings::IsTestDevice = std::find(testDevices.begin(), testDevices.end(), device) != testDevices.end();
  // Storing the permission makes the HasKey test below succeed, so a test device skips the
  // first-session rule, and stays permitted in later runs even if the list no longer names it.
  if (AnaliticsSettings::IsTestDevice) SPlayerPrefs::SetBool(PossibilitySendKey, true);
  if (SPlayerPrefs::HasKey(PossibilitySendKey)) {
    AnaliticsSettings::IsAnaliticsAvailable = SPlayerPrefs::GetBool(PossibilitySendKey);
    ContinueInitingAnalytics();
    return;
  }
  // With no stored decision the session number is needed, so the rest waits for the player data.
  subscribed = true;
  PlayerData::PlayerDataInitedEvent().add(this, [this] { OnPlayerDataInited(); });
}

void AnalyticsSdkLoader::OnPlayerDataInited() {
  PlayerData::PlayerDataInitedEvent().remove_owner(this);
  subscribed = false;
  // Only an install whose first decision falls in its first session, with a key to send with, may send.
  if (PlayerData::DataStatistic->GetNowSession() == 0 && analyticsData.contains(KeyListLine)) {
    start_routine(AllowAfterAFrame());
    return;
  }
  // The refusal is stored too, so later runs take the stored branch of InitAnalytics and never
  // come back to this decision.
  SPlayerPrefs::SetBool(PossibilitySendKey, false);
  AnaliticsSettings::IsAnaliticsAvailable = false;
  ContinueInitingAnalytics();
}

engine::Routine AnalyticsSdkLoader::AllowAfterAFrame() {
  co_await engine::NextFrame{};
  SPlayerPrefs::SetBool(PossibilitySendKey, true);
  AnaliticsSettings::IsAnaliticsAvailable = SPlayerPrefs::GetBool(PossibilitySendKey);
  ContinueInitingAnalytics();
}

// Reached after a refusal as well as a permission: the SDK is started either way, and the refusal
// lives in IsAnaliticsAvailable.
void AnalyticsSdkLoader::ContinueInitingAnalytics() {
  std::string key = actualAnalyticsId;
  const std::string stored = SPlayerPrefs::GetString(AnalyticsKeyKey);
  // The first key an install stored stays its key.
  if (!stored.empty()) key = stored;
  if (key.empty()) {
    engine::Log::info("ANALYTICS: no analytics key; the analytics stay off in this run");
    return;
  }
  // Written before the start, so the key is kept even when no SDK is plugged in. If the store
  // holds "A" and the list brings "B", "A" is used and written back.
  SPlayerPrefs::SetString(AnalyticsKeyKey, key);
  AnalyticsLoader::StartSdk(key);
  Analytics::SetTrafficParametr();
  if (AnaliticsSettings::IsTestDevice) {
    engine::Log::info("I_am_a_test_device");
    if (IProductAnalytics* sdk = Analytics::GetProductAnalytics()) {
      UserProperties properties = Analytics::GetNewClearDictionary();
      properties["id_device"] = engine::Platform::device_id();
      properties["analitic_id"] = key;
      sdk->LogEvent("I_am_a_test_device", properties);
    }
  }
  engine::Log::infof("ANALYTICS: started with the key {}", AnalyticsLoader::KeyForLog(key));
}
