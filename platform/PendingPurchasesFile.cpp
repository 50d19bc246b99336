#include "platform/PendingPurchasesFile.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace platform {

PendingPurchasesFile::PendingPurchasesFile(std::filesystem::path file) : file(std::move(file)) { Load(); }

void PendingPurchasesFile::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  bool read = static_cast<bool>(in) || in.eof();
  if (read) {
    try {
      data = engine::json::from_string<PendingPurchases>(text.str());
      return;
    } catch (const std::exception&) {
    }
  }
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = file;
  aside += ".corrupt-" + std::to_string(now);
  std::filesystem::rename(file, aside, ec);
  engine::Log::errorf("PURCHASES: {} cannot be read; kept as {}, the pending list starts empty",
                      file.filename().string(), aside.filename().string());
  data = {};
}

bool PendingPurchasesFile::Write() {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path scratch = file;
  scratch += ".tmp";
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out << engine::json::to_string(data, true);
    out.flush();
    if (!out) {
      engine::Log::errorf("PURCHASES: {} cannot be written", scratch.string());
      out.close();
      std::filesystem::remove(scratch, ec);
      return false;
    }
  }
  std::filesystem::rename(scratch, file, ec);
  if (ec) {
    engine::Log::errorf("PURCHASES: {} cannot be replaced: {}", file.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace platform
