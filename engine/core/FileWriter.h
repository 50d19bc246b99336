#pragma once

#include <filesystem>
#include <optional>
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
  // Made as `name` in the folder open as `folder`, as write_new makes it, except that a name already taken is
  // left as it is (false, EEXIST): the folder's own path is never followed again.
  static bool create_at(int folder, const std::filesystem::path& name, std::string_view bytes);
  // A file that cannot be read (or whatever stands under its name) keeps its bytes as
  // "<name>.corrupt-<unix time>"; the name it took, none (errno set) when the rename failed.
  static std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& path);
};

}  // namespace engine
