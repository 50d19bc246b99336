#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes files the game keeps, so that nothing left under their names (a pipe that would block the open, a link
// that would send the bytes elsewhere) is written through.
class FileWriter {
 public:
  // Made anew (whatever is there first is removed, a link unfollowed), written whole and synced; readable by the
  // owner alone. False (errno set) when it did not take; nothing is left then.
  static bool write_new(const std::filesystem::path& path, std::string_view bytes);
  // Written to "<name>.tmp" as above and renamed over, so a failed write leaves the last one whole.
  static bool replace(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
