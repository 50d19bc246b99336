#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// What an in-process scheme handler answers. Status >= 400 ends the request as
// a protocol error, exactly like an HTTP server's answer would.
struct SchemeResponse {
  long status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  void set_header(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
};

}  // namespace engine
