#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered places of a translated format ("{0} of {1}") with the values in order; a place without a
// value stays as it is.
inline std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out(format);
  std::size_t index = 0;
  for (std::string_view value : values) {
    const std::string place = "{" + std::to_string(index++) + "}";
    for (std::size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + value.size()))
      out.replace(at, place.size(), value);
  }
  return out;
}
