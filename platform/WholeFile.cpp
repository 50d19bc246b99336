#include "platform/WholeFile.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include "engine/core/FileReader.h"
#include "engine/core/FileWriter.h"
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
  return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

std::optional<fs::path> KeepAside(const fs::path& file) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path aside = file;
  aside += ".corrupt-" + std::to_string(now);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return std::nullopt;
  return aside;
}

}  // namespace platform
