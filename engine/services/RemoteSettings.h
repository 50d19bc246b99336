#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Config;
class WebRequest;

// Settings the maker can change without a new build. The source is a JSON
// object of name to value, read from a local file or fetched from a URL
// (http, https or an in-process scheme such as glimmora-server://).
//
// Reads are lenient the way remote values need: a number written as text
// ("12", "0.5") reads as a number, "true"/"false" in any case as a bool, and
// get_string answers numbers and bools as their text, so "androidVersionUpdate"
// reads the same whether it was sent as 0 or "0". Anything else answers the
// default. Main thread only.
class RemoteSettings {
 public:
  static RemoteSettings& instance();

  RemoteSettings() = default;
  RemoteSettings(const RemoteSettings&) = delete;
  RemoteSettings& operator=(const RemoteSettings&) = delete;

  // A file path or a URL; empty for none. `name` is how the log names it (the
  // setting it came from); by default a file's path or a URL's scheme and path.
  void set_source(std::string source, std::string name = {});
  const std::string& source() const { return source_; }
  // The configuration's "remoteSettingsSource", else assets/remote-settings.json
  // when that file exists, else none.
  void configure(const Config& config, const std::filesystem::path& assets_folder = "assets");

  // A file is read at once; a URL is requested and its answer taken in poll().
  // False when there is no source, a fetch is already running or the file
  // could not be used. A failed fetch keeps the values there were.
  bool fetch();
  // The loop calls this once a frame, after the web requests' own poll.
  void poll();
  bool is_fetching() const { return request_ != nullptr; }
  // Drops the values and any fetch under way (tests, a new session).
  void clear();

  // Takes a JSON object as the new settings and raises updated_event; false
  // (logged, old values kept) for anything else.
  bool apply(std::string_view text, std::string_view origin = "remote settings");

  int get_int(std::string_view key, int default_value) const;
  float get_float(std::string_view key, float default_value) const;
  bool get_bool(std::string_view key, bool default_value) const;
  std::string get_string(std::string_view key, std::string_view default_value) const;
  bool has_key(std::string_view key) const;
  std::size_t key_count() const { return values_.size(); }
  std::vector<std::string> keys() const;

  // Raised after each successful fetch.
  Event<> updated_event;

 private:
  const nlohmann::json* find(std::string_view key) const;

  std::string source_;
  std::string source_name_;
  nlohmann::json values_ = nlohmann::json::object();
  std::shared_ptr<WebRequest> request_;
};

}  // namespace engine
