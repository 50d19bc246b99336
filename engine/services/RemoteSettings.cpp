/*
 * Loads a JSON object of settings from a file or a URL and answers typed lookups from it. Files go
 * straight from fetch() to apply(), while a URL leaves a pending request that poll() later
 * collects and hands to the same apply(). A failed read, request or parse leaves the previous
 * values in place. The getters share find() and convert leniently, falling back to the caller's
 * default.
 */
#include "engine/services/RemoteSettings.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Config.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int fetch_timeout_seconds = 10;

bool is_url(std::string_view source) {
  auto sep = source.find("://");
  if (sep == std::string_view::npos || sep == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(source[0]))) return false;
  for (char c : source.substr(0, sep)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// The host and the query of a settings URL may be private; logs show the rest.
std::string describe_source(const std::string& source) {
  if (!is_url(source)) return Log::printable(source, 160);
  auto url = Url::parse(source);
  // A URL that does not parse is cut down to its scheme, since there is no telling which part of
  // the rest is private.
  return Log::printable(url ? url->for_log() : source.substr(0, source.find("://")) + "://…", 160);
}

// A settings file is small; anything bigger is a wrong path (a device, say).
constexpr std::size_t max_file_bytes = std::size_t{16} << 20;

std::string trimmed(const std::string& s) {
  auto begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  auto end = s.find_last_not_of(" \t\r\n");
  return s.substr(begin, end - begin + 1);
}

// The whole trimmed text has to be one number in range: " +12 " gives 12, "12px" fails because
// parsing stops at the p. std::from_chars accepts no leading plus, so it is skipped by hand.
template <class T>
bool parse_number(const std::string& text, T& out) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), out);
  return ec == std::errc{} && end == t.data() + t.size();
}

}  // namespace

RemoteSettings& RemoteSettings::instance() {
  static RemoteSettings settings;
  // The hooks are joined on the first call to instance(), so the shared object is polled only once
  // something has asked for it. Other instances need their own poll() calls.
  static const bool forgotten = ProcessState::join("RemoteSettings", [] { settings.clear(); });
  (void)forgotten;
  static const bool joined =
      SubsystemHooks::join({.name = "remote settings", .poll_order = 10, .poll = [] { settings.poll(); }});
  (void)joined;
  return settings;
}

void RemoteSettings::set_source(std::string source, std::string name) {
  // The description has to be made before the next line moves source away.
  source_name_ = name.empty() ? describe_source(source) : std::move(name);
  source_ = std::move(source);
}

void RemoteSettings::configure(const Config& config, const std::filesystem::path& assets_folder) {
  std::string configured = config.get_string("remoteSettingsSource", "");
  if (!configured.empty()) {
    // Settings are logged by name only.
    set_source(configured, "the \"remoteSettingsSource\" setting");
    return;
  }
  // With an error code, exists() answers false instead of throwing, so a folder that cannot be
  // examined counts as having no shipped file.
  std::error_code ec;
  auto shipped = assets_folder / "remote-settings.json";
  set_source(std::filesystem::exists(shipped, ec) ? shipped.string() : std::string());
}

bool RemoteSettings::fetch() {
  if (source_.empty()) {
    Log::info("RemoteSettings: no source; remote settings keep their defaults");
    return false;
  }
  // A non-null request_ marks a fetch under way; a second one is refused rather than replacing it.
  if (request_) return false;
  if (is_url(source_)) {
    request_ = WebRequest::get(source_);
    request_->set_log_name(source_name_);
    request_->set_timeout(fetch_timeout_seconds);
    request_->send();
    return true;
  }
  std::string text;
  try {
    text = FileReader::read(source_, max_file_bytes);
  } catch (const FileReadError& e) {
    Log::errorf("remote settings: cannot read {}: {}; keeping the previous values", source_name_, e.reason());
    return false;
  }
  // For a file the result is final here, and updated_event has been raised before fetch() returns.
  return apply(text, source_name_);
}

void RemoteSettings::poll() {
  if (!request_ || !request_->is_done()) return;
  // Moving the request out empties request_ first, so an updated_event handler run by apply() can
  // start a new fetch() without being refused. It also ends the fetching state when the request
  // failed.
  auto request = std::move(request_);
  if (request->result() != WebRequest::Result::Success) {
    Log::errorf("remote settings: fetch from {} failed ({} {}); keeping the previous values", source_name_,
                request->response_code(), request->error());
    return;
  }
  apply(request->text(), source_name_);
}

void RemoteSettings::clear() {
  // The source and its name stay, so fetch() can be called again without configuring.
  values_ = json::object();
  request_.reset();
}

bool RemoteSettings::apply(std::string_view text, std::string_view origin) {
  // The false turns parse exceptions off; bad JSON comes back as a discarded value, caught by the
  // next check.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::errorf("remote settings: {} is not a JSON object; keeping the previous values", origin);
    return false;
  }
  // The new object replaces the old one whole, with no merging: a key absent from it answers its
  // default from now on.
  values_ = std::move(doc);
  Log::infof("remote settings: {} keys from {}", values_.size(), origin);
  // Handlers run after the swap and so read the new values. A standard exception from one is
  // logged and the settings still count as applied.
  try {
    updated_event.invoke();
  } catch (const std::exception& e) {
    Log::exception(e);
  }
  return true;
}

// The pointer leads into values_ and lasts only until apply() or clear() replaces the object.
const json* RemoteSettings::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

bool RemoteSettings::has_key(std::string_view key) const { return find(key) != nullptr; }

std::vector<std::string> RemoteSettings::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : values_.items()) out.push_back(key);
  return out;
}

int RemoteSettings::get_int(std::string_view key, int default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  // Unsigned is tested first because is_number_integer() is true for it as well, and a value above
  // the signed 64-bit range would not survive the second branch. 3000000000 exceeds INT32_MAX and
  // answers the default.
  if (v->is_number_unsigned()) {
    auto n = v->get<std::uint64_t>();
    return n <= static_cast<std::uint64_t>(INT32_MAX) ? static_cast<int>(n) : default_value;
  }
  if (v->is_number_integer()) {
    auto n = v->get<std::int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX ? static_cast<int>(n) : default_value;
  }
  int parsed = 0;
  // Fractions are not rounded: the number 2.5 skips both integer branches, and the text "2.5"
  // fails because integer parsing stops at the point.
  if (v->is_string() && parse_number(v->get_ref<const std::string&>(), parsed)) return parsed;
  return default_value;
}

float RemoteSettings::get_float(std::string_view key, float default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  if (v->is_number()) return static_cast<float>(v->get<double>());
  float parsed = 0;
  if (v->is_string() && parse_number(v->get_ref<const std::string&>(), parsed)) return parsed;
  return default_value;
}

bool RemoteSettings::get_bool(std::string_view key, bool default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  // Numbers are not read as bools, so 1 and "1" both answer the default.
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    std::string t = trimmed(v->get_ref<const std::string&>());
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
  }
  return default_value;
}

std::string RemoteSettings::get_string(std::string_view key, std::string_view default_value) const {
  const json* v = find(key);
  if (!v) return std::string(default_value);
  if (v->is_string()) return v->get<std::string>();
  // dump() writes the JSON text, so 0 gives "0" and true gives "true"; null, arrays and objects
  // fall through to the default.
  if (v->is_number() || v->is_boolean()) return v->dump();
  return std::string(default_value);
}

}  // namespace engine
