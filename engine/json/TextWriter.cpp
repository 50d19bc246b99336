#include "engine/json/TextWriter.h"

#include <algorithm>

#include "engine/json/Json.h"

namespace engine::json::detail {

void append_string(std::string& out, std::string_view text) {
  // Plain printable ASCII needs no escape; anything else goes through the DOM's own rules (invalid UTF-8
  // replaced, as in a save).
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
  });
  if (plain) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += dump(nlohmann::json(std::string(text)));
}

void append_double(std::string& out, double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out += text;
  // As the DOM writes them: a whole double keeps its ".0", so it reads back as a number with a fraction part.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void append_raw(std::string& out, const nlohmann::ordered_json& value) { out += dump(value); }
void append_raw(std::string& out, const nlohmann::json& value) { out += dump(value); }

}  // namespace engine::json::detail
