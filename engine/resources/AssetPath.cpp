/*
 * Checks relative asset paths and reads whole files; join() relies on is_safe() before it touches
 * the root.
 */
#include "engine/resources/AssetPath.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::asset_path {

bool is_safe(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
      relative.find('\0') != std::string_view::npos || relative.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // Compares whole segments: "a/../b" is refused at index 2, while "..a" passes. With start equal
  // to the size the segment is empty and the loop then ends.
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> join(const std::filesystem::path& root, std::string_view relative,
                                          std::string_view what) {
  if (!is_safe(relative)) {
    Log::errorf("{}: refused path \"{}\" (must be relative and inside its folder)", what, relative);
    return std::nullopt;
  }
  return root / std::filesystem::path(std::string(relative));
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
  std::error_code ec;
  // Folders are ruled out first, since some platforms let a stream open one.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file answers an empty string, not nullopt.
  return std::move(text).str();
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Written out by hand so that the locale has no say.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace engine::asset_path
