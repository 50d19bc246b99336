#pragma once

// Text in and out for save records (see Record.h for the rules) and small DOM helpers.
// A JSON DOM is simply nlohmann::json (ordered_json where key order matters).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/json/Record.h"

namespace engine::json {

// Parses a whole JSON text; throws JsonError when it is malformed (empty text included).
nlohmann::json parse(std::string_view text);
nlohmann::ordered_json parse_ordered(std::string_view text);
// The same, answering nullopt instead of throwing.
std::optional<nlohmann::json> try_parse(std::string_view text);

// Dumps a DOM; invalid UTF-8 in strings is replaced rather than failing the whole save.
std::string dump(const nlohmann::json& dom, bool pretty = false);
std::string dump(const nlohmann::ordered_json& dom, bool pretty = false);

template <class T>
nlohmann::ordered_json to_dom(const T& value) {
  nlohmann::ordered_json dom;
  detail::write(dom, value);
  return dom;
}

template <class T>
std::string to_string(const T& value, bool pretty = false) {
  return dump(to_dom(value), pretty);
}

// Overwrites the fields of `into` whose keys are present in the DOM.
template <class T, class J>
requires nlohmann::detail::is_basic_json<J>::value void from_dom(const J& dom, T& into) {
  detail::read(dom, into, nullptr);
}

template <class T>
void from_string(std::string_view text, T& into) {
  from_dom(parse(text), into);
}

// A fresh T (creation values) overwritten by the text.
template <class T>
T from_string(std::string_view text) {
  T value{};
  from_string(text, value);
  return value;
}

}  // namespace engine::json
