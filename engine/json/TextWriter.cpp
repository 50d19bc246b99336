#include "engine/json/TextWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

void append_float(std::string& out, float value) {
  // A save writes mostly the same floats as the one before (the planets not on screen stand still), and each
  // costs three conversions: the text is kept by the float's bits. Not the non-finite ones, which log a warning.
  if (!std::isfinite(value)) {
    append_double(out, float_text_value(value));
    return;
  }
  struct Kept {
    std::uint32_t bits = 0;
    std::uint8_t size = 0;  // 0: empty
    char text[27];
  };
  // One table a thread: the save's text may be written on the writer thread.
  thread_local std::array<Kept, 1024> kept{};
  const auto bits = std::bit_cast<std::uint32_t>(value);
  Kept& slot = kept[(bits * 2654435761u) >> 22];
  if (slot.size != 0 && slot.bits == bits) {
    out.append(slot.text, slot.size);
    return;
  }
  const std::size_t start = out.size();
  append_double(out, float_text_value(value));
  const std::size_t size = out.size() - start;
  if (size <= sizeof slot.text) {
    slot.bits = bits;
    slot.size = static_cast<std::uint8_t>(size);
    out.copy(slot.text, size, start);
  }
}

void append_raw(std::string& out, const nlohmann::ordered_json& value) { out += dump(value); }
void append_raw(std::string& out, const nlohmann::json& value) { out += dump(value); }

}  // namespace engine::json::detail
