#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::base64 {

// Standard alphabet with '=' padding (share cards and notification icons carry PNGs this way).
std::string encode(std::span<const std::uint8_t> bytes);
// Accepts missing padding and skips whitespace; nullopt on any other stray character.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace engine::base64
