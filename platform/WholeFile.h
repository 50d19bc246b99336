#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Written beside and renamed over, so a failed write leaves the last one whole. False when it did not take.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes);
// A file that cannot be read keeps its bytes as "<name>.corrupt-<unix time>"; the name it took, none when the
// rename failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);

}  // namespace platform
