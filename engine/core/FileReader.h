#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// Why a file could not be read whole. The message names the file (made printable) and the reason.
class FileReadError : public std::runtime_error {
 public:
  enum class Kind { Missing, NotAFile, TooLarge, Unreadable };

  FileReadError(Kind kind, const std::string& file, const std::string& reason)
      : std::runtime_error(file + ": " + reason), kind_(kind), reason_(reason) {}
  Kind kind() const { return kind_; }
  // Without the file's name ("not a regular file").
  const std::string& reason() const { return reason_; }

 private:
  Kind kind_;
  std::string reason_;
};

// Reads files that come from outside: only a regular file of at most max_bytes is read, so a folder, a device
// (/dev/zero), a pipe or a huge file can neither block the game nor exhaust its memory.
class FileReader {
 public:
  // The whole file; throws FileReadError (Missing too).
  static std::string read(const std::filesystem::path& path, std::size_t max_bytes);
  // Nothing when no file is there (a dangling link counts as none); throws FileReadError otherwise.
  static std::optional<std::string> read_if_present(const std::filesystem::path& path, std::size_t max_bytes);
};

}  // namespace engine
