/*
 * Compares, finds and checks header names and values, for request and response headers alike.
 */
#include "engine/net/WebHeaders.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine::web_headers {

bool equal_names(std::string_view a, std::string_view b) {
  // Equal sizes are checked first because std::equal reads b for the whole length of a.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string> find(const WebRequest::HeaderList& headers, std::string_view name) {
  for (const auto& [n, v] : headers)
    if (equal_names(n, name)) return v;
  return std::nullopt;
}

bool is_valid_name(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    // The range test also keeps NUL from strchr, which would match its terminator.
    return u > 32 && u < 127 && !std::strchr("()<>@,;:\\\"/[]?={}", c);
  });
}

bool is_valid_value(std::string_view value) {
  // The explicit length of 3 keeps the NUL in the set.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace engine::web_headers
