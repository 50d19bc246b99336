#include "platform/PendingPurchasesFile.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/WholeFile.h"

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
      nlohmann::json dom = engine::json::parse(text.str());
      if (dom.is_object() && dom.contains("Owned") && dom["Owned"].is_array())
        for (nlohmann::json& owned : dom["Owned"]) {
          if (owned.is_object() && owned.value("ProductId", nlohmann::json()).is_string() &&
              owned.value("Signature", nlohmann::json("")).is_string())
            continue;
          owned = {{"ProductId", owned.is_string() ? owned.get<std::string>() : std::string()}, {"Signature", ""}};
        }
      engine::json::from_dom(dom, data);
      return;
    } catch (const std::exception&) {
      data = {};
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

bool PendingPurchasesFile::Write() { return WriteWhole(file, engine::json::to_string(data, true)); }

}  // namespace platform
