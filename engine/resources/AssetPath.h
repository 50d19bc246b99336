#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::asset_path {

// Asset paths are relative, "/"-separated and stay inside their root: no absolute paths, no "..",
// no backslashes. Names that come from data (bundle links, asset names) must not reach other files.
bool is_safe(std::string_view relative);

// root / relative when the relative path is safe; nullopt (and a logged error) otherwise.
std::optional<std::filesystem::path> join(const std::filesystem::path& root, std::string_view relative,
                                          std::string_view what);

std::optional<std::string> read_file(const std::filesystem::path& file);

// ASCII case-insensitive equality, as asset names are matched.
bool equals_ignore_case(std::string_view a, std::string_view b);

}  // namespace engine::asset_path
