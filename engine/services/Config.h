#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The game's configuration file (--config FILE): one JSON object read once at
// start. Every read names its default in code, so a missing or broken file
// leaves a working game. It may hold secrets: values are never logged, only
// key names.
class Config {
 public:
  static Config& instance();

  // False when the file is missing (a note) or malformed (an error); either way
  // the defaults apply.
  bool load_file(const std::filesystem::path& path);
  // `origin` names the text in log lines.
  bool load_text(std::string_view text, std::string_view origin = "configuration");
  // Forgets the file's values (the built-in ones stay).
  void clear();

  // The program's own value of a setting whose default is known only once the program runs (the built-in
  // server's addresses, which app/ starts and names). Kept across loads and clear(); the getters below read the
  // file alone, so a caller decides when to fall back to it.
  void set_builtin(std::string_view key, std::string value);
  std::string builtin_string(std::string_view key) const;
  // The file's values and the built-in ones (a new run in tests).
  void reset();

  bool is_loaded() const { return loaded_; }
  const std::filesystem::path& path() const { return path_; }
  bool has(std::string_view key) const;

  // A key holding another type answers the default (and logs the key's name).
  std::string get_string(std::string_view key, std::string_view default_value) const;
  int get_int(std::string_view key, int default_value) const;
  float get_float(std::string_view key, float default_value) const;
  bool get_bool(std::string_view key, bool default_value) const;

 private:
  const nlohmann::json* find(std::string_view key) const;
  void wrong_type(std::string_view key, const char* wanted) const;

  nlohmann::json values_ = nlohmann::json::object();
  std::map<std::string, std::string, std::less<>> builtins_;
  std::filesystem::path path_;
  bool loaded_ = false;
  // Keys already warned about: some are read at every save.
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
