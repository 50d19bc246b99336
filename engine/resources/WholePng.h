#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

// Width and height of a whole PNG: its header's, when the file also ends with the closing chunk; nothing for a
// file that is missing, is no PNG or was cut short, which a renderer could not draw.
std::optional<Vector2> whole_png_size(const std::filesystem::path& file);

}  // namespace engine
