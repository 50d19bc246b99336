#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSpan {
  std::string text;
  Color color;
  bool operator==(const TextSpan&) const = default;
};

// The small markup texts use: <color=#RRGGBB> or <color=#RRGGBBAA> … </color>, nestable.
// Anything that is not a well-formed colour tag stays as literal text.
namespace rich_text {

// Spans in order; untagged text takes `base`. A tag's alpha is multiplied by the base alpha
// so fading a whole text fades its coloured words too.
std::vector<TextSpan> parse(std::string_view text, Color base);
std::string strip(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parse_hex_color(std::string_view hex);

}  // namespace rich_text
}  // namespace engine
