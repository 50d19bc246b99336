#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of an absolute URL "scheme://host[:port]/path?query#fragment".
// Only what routing and safe logging need; no normalisation of the path.
struct Url {
  std::string scheme;  // lower case
  std::string host;    // without the port
  int port = -1;       // -1 when absent
  std::string path;    // starts with '/' ("/" when absent)
  std::string query;   // without '?'

  static std::optional<Url> parse(std::string_view text);

  // The value of a query parameter, percent-decoded ('+' is a space).
  std::optional<std::string> query_value(std::string_view name) const;

  // "scheme://…/path": safe for logs. The host often comes from a setting and the query may carry secrets.
  std::string for_log() const;

  static std::string percent_decode(std::string_view text);
};

}  // namespace engine
