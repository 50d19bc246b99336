#include "engine/json/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::json {

namespace detail {

std::string describe(const KeyPath* path) {
  if (!path) return "(root)";
  std::string text = path->parent ? describe(path->parent) : std::string();
  if (text == "(root)") text.clear();
  if (path->key) {
    if (!text.empty()) text += '.';
    text += path->key;
  } else {
    text += fmt::format("[{}]", path->index);
  }
  return text;
}

void fail(const KeyPath* path, const char* expected, const char* found) {
  const std::string key = describe(path);
  throw JsonError(fmt::format("JSON value of '{}' should be {}, found {}", key, expected, found), key);
}

namespace {
// JSON has no infinity or NaN, and a null would not read back: an infinite balance is
// written as the largest finite value of its type, NaN as 0.
double finite_or_clamped(double value, double largest) {
  if (std::isfinite(value)) return value;
  Log::warningf("JSON: a non-finite number ({}) is written as a finite one", value);
  if (std::isnan(value)) return 0;
  return value > 0 ? largest : -largest;
}
}  // namespace

double float_text_value(float value) {
  if (!std::isfinite(value)) return finite_or_clamped(value, std::numeric_limits<float>::max());
  // The shortest text of the float, as a double, so the output says 0.1 rather than 0.10000000149011612.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double d = 0;
  std::from_chars(buffer, end, d);
  // Guard against double rounding at a midpoint: the float must come back exactly.
  return static_cast<float>(d) == value ? d : static_cast<double>(value);
}

double double_text_value(double value) { return finite_or_clamped(value, std::numeric_limits<double>::max()); }

}  // namespace detail

namespace {
template <class J>
J parse_as(std::string_view text) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonError(fmt::format("malformed JSON: {}", e.what()));
  }
}
}  // namespace

nlohmann::json parse(std::string_view text) { return parse_as<nlohmann::json>(text); }

nlohmann::ordered_json parse_ordered(std::string_view text) { return parse_as<nlohmann::ordered_json>(text); }

std::optional<nlohmann::json> try_parse(std::string_view text) {
  auto dom = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (dom.is_discarded()) return std::nullopt;
  return dom;
}

std::string dump(const nlohmann::json& dom, bool pretty) {
  return dom.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string dump(const nlohmann::ordered_json& dom, bool pretty) {
  return dom.dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
