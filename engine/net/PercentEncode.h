#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte but letters, digits and "-._~" as %XX, so a text from outside stays one path segment or one query
// value ("a/b?c" -> "a%2Fb%3Fc").
std::string percent_encode(std::string_view text);

}  // namespace engine
