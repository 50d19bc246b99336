/*
 * Turns colour markup into spans by scanning the text once with a stack of colours: an opening tag
 * pushes, a closing tag pops, and other characters gather in a buffer that is flushed in the
 * colour on top. strip runs the same parser and joins the span texts, so both agree on what counts
 * as a tag.
 */
#include "engine/render/RichText.h"

namespace engine::rich_text {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
}  // namespace

std::optional<Color> parse_hex_color(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  // Alpha starts at 1, so the six-digit form is opaque. A digit pair maps to 0..1: "80" gives 8 *
  // 16 + 0 = 128, and 128 / 255 is about 0.502.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < hex.size(); i += 2, ++c) {
    int hi = hex_digit(hex[i]), lo = hex_digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[c] = (hi * 16 + lo) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextSpan> parse(std::string_view text, Color base) {
  std::vector<TextSpan> spans;
  // The base colour stays at the bottom: a closing tag pops only while more than one colour is
  // stacked, so a surplus one is kept as text.
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    if (!spans.empty() && spans.back().color == stack.back())
      spans.back().text += current;
    else
      spans.push_back({current, stack.back()});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::string_view rest = text.substr(i);
      if (rest.starts_with(kOpen)) {
        std::size_t end = rest.find('>');
        if (end != std::string_view::npos) {
          std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
          if (auto c = parse_hex_color(value)) {
            // Flush before the push, because the buffered text belongs to the colour still on top.
            flush();
            // The factor is the base alpha, not the enclosing tag's, so nested tags do not
            // multiply each other's alpha.
            stack.push_back(c->with_alpha(c->a * base.a));
            i += end + 1;
            continue;
          }
        }
      } else if (rest.starts_with(kClose) && stack.size() > 1) {
        flush();
        stack.pop_back();
        i += kClose.size();
        continue;
      }
    }
    current += text[i++];
  }
  flush();
  return spans;
}

std::string strip(std::string_view text) {
  std::string out;
  for (const auto& span : parse(text, Color::white())) out += span.text;
  return out;
}

}  // namespace engine::rich_text
