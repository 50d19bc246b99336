/*
 * Reads and writes small files in one piece, with a replaceable fault hook asked before each
 * write. A write goes through the hook, the parent folders and the replacement in that order, and
 * a failed read becomes an empty optional.
 */
#include "platform/WholeFile.h"

#include <cerrno>
#include <system_error>

#include "engine/core/FileReader.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
WriteFault fault;
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("platform::WriteFault", [] { fault = nullptr; });

// No file of the stand-ins comes near this; a bigger one is damage.
constexpr std::size_t kMaxWholeBytes = 64u << 20;

}  // namespace

void SetWriteFault(WriteFault given) { fault = std::move(given); }

int WriteFaultFor(const fs::path& file) { return fault ? fault(file) : 0; }

bool WriteWhole(const fs::path& file, const std::string& bytes) {
  // 0 falls through to the real write; a fault of 13 ends here with errno 13 and the disk
  // untouched.
  if (const int failure = WriteFaultFor(file)) {
    errno = failure;
    return false;
  }
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return engine::FileWriter::replace(file, bytes);
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  try {
    return engine::FileReader::read_if_present(file, kMaxWholeBytes);
  } catch (const engine::FileReadError&) {
    return std::nullopt;
  }
}

bool IsPresent(const fs::path& file) {
  std::error_code ec;
  // Only a plain "not found" counts as absent: a lookup that fails for another reason has a
  // different type and answers true.
  return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

void KeepStoreAside(const fs::path& file, std::string_view tag, std::string_view store) {
  if (auto aside = engine::FileWriter::keep_aside(file))
    engine::Log::errorf("{}: the {} store is unreadable; kept as {}", tag, store, aside->filename().string());
  else
    engine::Log::errorf("{}: the {} store is unreadable and could not be kept aside", tag, store);
}

}  // namespace platform
