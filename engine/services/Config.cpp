/*
 * Keeps one parsed JSON object in memory and answers typed reads from it, giving the caller's
 * default when a key is absent or holds another type. Each load empties the object before parsing,
 * so a failed load leaves nothing of the previous file and every getter falls back to its default.
 * Built-in values sit in a separate map that the getters never consult.
 */
#include "engine/services/Config.h"

#include <cstdint>
#include <optional>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

using nlohmann::json;

namespace {
constexpr std::size_t max_file_bytes = std::size_t{16} << 20;
}

Config& Config::instance() {
  static Config config;
  // A static initializer runs once, so the reset is registered on the first call and not again on
  // later ones.
  static const bool joined = ProcessState::join("Config", [] { config.reset(); });
  (void)joined;
  return config;
}

bool Config::load_file(const std::filesystem::path& path) {
  clear();
  // Set after clear(), which empties it, and kept when the load fails, so path() still names the
  // file that was tried.
  path_ = path;
  const std::string shown = Log::printable(path.string(), 160);
  std::optional<std::string> text;
  try {
    // A configuration is small: a device or a huge file given by mistake must not hang or exhaust the game.
    text = FileReader::read_if_present(path, max_file_bytes);
  } catch (const FileReadError& e) {
    Log::errorf("Config: cannot read the configuration file {}: {}; using the defaults", shown, e.reason());
    return false;
  }
  if (!text) {
    Log::infof("Config: no configuration file at {}; using the defaults", shown);
    return false;
  }
  return load_text(*text, shown);
}

bool Config::load_text(std::string_view text, std::string_view origin) {
  // The same resets as clear() except path_, which load_file() has just set.
  values_ = json::object();
  warned_.clear();
  loaded_ = false;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser's own message quotes the text it read, which may be a secret.
    Log::errorf("Config: {} is not valid JSON (at byte {}); using the defaults", origin, e.byte);
    return false;
  }
  // Text such as [1] or 3 parses as JSON but has no keys to look up.
  if (!doc.is_object()) {
    Log::errorf("Config: {} is not a JSON object; using the defaults", origin);
    return false;
  }
  values_ = std::move(doc);
  loaded_ = true;
  return true;
}

void Config::clear() {
  values_ = json::object();
  warned_.clear();
  path_.clear();
  loaded_ = false;
}

void Config::set_builtin(std::string_view key, std::string value) { builtins_[std::string(key)] = std::move(value); }

std::string Config::builtin_string(std::string_view key) const {
  auto it = builtins_.find(key);
  return it == builtins_.end() ? std::string() : it->second;
}

void Config::reset() {
  clear();
  builtins_.clear();
}

// The pointer leads into values_ and is good only until the next load or clear(). A key holding
// null is still found, so has() is true for it while the getters warn and return the default.
const json* Config::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

bool Config::has(std::string_view key) const { return find(key) != nullptr; }

void Config::wrong_type(std::string_view key, const char* wanted) const {
  // The insert fails for a key already in the set, which limits the log to one line per key until
  // the next load.
  if (!warned_.emplace(key).second) return;
  Log::warningf("configuration key \"{}\" is not {}; using the default", key, wanted);
}

std::string Config::get_string(std::string_view key, std::string_view default_value) const {
  const json* v = find(key);
  if (!v) return std::string(default_value);
  if (!v->is_string()) {
    wrong_type(key, "text");
    return std::string(default_value);
  }
  return v->get<std::string>();
}

int Config::get_int(std::string_view key, int default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  if (v->is_number_unsigned() && v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)) {
    return static_cast<int>(v->get<std::uint64_t>());
  }
  // is_number_integer() is true for unsigned values too. Without the second test,
  // 18446744073709551615 would convert to -1 and pass the range check.
  if (v->is_number_integer() && !v->is_number_unsigned()) {
    auto n = v->get<std::int64_t>();
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
  }
  wrong_type(key, "a 32-bit integer");
  return default_value;
}

float Config::get_float(std::string_view key, float default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  if (!v->is_number()) {
    wrong_type(key, "a number");
    return default_value;
  }
  // Whole numbers count as well: 2 reads as 2.0f.
  return static_cast<float>(v->get<double>());
}

bool Config::get_bool(std::string_view key, bool default_value) const {
  const json* v = find(key);
  if (!v) return default_value;
  if (!v->is_boolean()) {
    wrong_type(key, "true or false");
    return default_value;
  }
  return v->get<bool>();
}

}  // namespace engine
