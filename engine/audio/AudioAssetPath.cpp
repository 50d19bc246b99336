/*
 * Checks a clip name before touching the disk, then returns the first candidate that is a regular
 * file.
 */
#include "engine/audio/AudioAssetPath.h"

#include <filesystem>

namespace engine {

std::optional<std::string> find_audio_asset(const std::string& assets_root, std::string_view name) {
  namespace fs = std::filesystem;
  if (name.empty()) return std::nullopt;
  fs::path relative(name);
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  // Any ".." part is refused, even in "a/../b", which would stay inside the root.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  fs::path base = assets_root.empty() ? relative : fs::path(assets_root) / relative;
  for (const char* ext : {"", ".wav", ".ogg"}) {
    fs::path candidate = base;
    // The extension is appended, not replaced: "click.v2" is tried as "click.v2.wav".
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace engine
