#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"

namespace engine::web_headers {

bool equal_names(std::string_view a, std::string_view b);
// The first header of that name, case-insensitive.
std::optional<std::string> find(const WebRequest::HeaderList& headers, std::string_view name);
// A token without separators, and a value without CR, LF or NUL.
bool is_valid_name(std::string_view name);
bool is_valid_value(std::string_view value);

}  // namespace engine::web_headers
