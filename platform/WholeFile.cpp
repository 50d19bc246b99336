#include "platform/WholeFile.h"

#include <cerrno>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/ProcessState.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
WriteFault fault;
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("platform::WriteFault", [] { fault = nullptr; });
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
  fs::path scratch = file;
  scratch += ".tmp";
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      fs::remove(scratch, ec);
      return false;
    }
  }
  fs::rename(scratch, file, ec);
  if (ec) fs::remove(scratch, ec);
  return !ec;
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!in.good() && !in.eof()) return std::nullopt;
  return bytes;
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
