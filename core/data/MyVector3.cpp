#include "core/data/MyVector3.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A whole part must be one number (surrounding blanks allowed), so "1x" or "" is refused.
bool ParseFloat(std::string_view part, float& out) {
  while (!part.empty() && IsSpace(part.front())) part.remove_prefix(1);
  while (!part.empty() && IsSpace(part.back())) part.remove_suffix(1);
  // from_chars takes no '+' but saved texts may carry one.
  if (part.size() > 1 && part.front() == '+' && part[1] != '-') part.remove_prefix(1);
  if (part.empty()) return false;
  float value = 0;
  // from_chars ignores the C locale, so a ',' decimal mark can never creep in.
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) return false;
  out = value;
  return true;
}

std::string FormatComponent(float value) {
  std::string text = fmt::format("{:.3f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // Values that round to zero print as "0", not "-0".
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string MyVector3::ToString() const {
  return FormatComponent(x) + "," + FormatComponent(y) + "," + FormatComponent(z);
}

MyVector3 MyVector3::Parse(std::string_view text) {
  const auto parts = SplitAtCommas(text);
  if (parts.size() < 3)
    throw std::invalid_argument("MyVector3::Parse: fewer than three parts in \"" + std::string(text) + "\"");
  MyVector3 result;
  float* targets[3] = {&result.x, &result.y, &result.z};
  for (int i = 0; i < 3; ++i) {
    if (!ParseFloat(parts[i], *targets[i]))
      throw std::invalid_argument("MyVector3::Parse: not a number: \"" + std::string(parts[i]) + "\"");
  }
  return result;
}

bool MyVector3::TryParse(std::string_view text) {
  const auto parts = SplitAtCommas(text);
  if (parts.size() != 3) return false;
  float ignored = 0;
  for (const auto part : parts)
    if (!ParseFloat(part, ignored)) return false;
  return true;
}
