/*
 * Holds the pending purchases in memory, loaded once at construction and written back whole as
 * JSON. Changes made through Data() reach the disk only when Write() is called. A missing file
 * leaves the list empty without a log line.
 */
#include "platform/PendingPurchasesFile.h"

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/WholeFile.h"

namespace platform {

PendingPurchasesFile::PendingPurchasesFile(std::filesystem::path file) : file(std::move(file)) { Load(); }

void PendingPurchasesFile::Load() {
  if (!IsPresent(file)) return;
  // A pipe or a device in its place is refused without blocking, and kept aside like a damaged file.
  const std::optional<std::string> text = ReadWhole(file);
  if (text) {
    try {
      nlohmann::json dom = engine::json::parse(*text);
      if (dom.is_object() && dom.contains("Owned") && dom["Owned"].is_array())
        for (nlohmann::json& owned : dom["Owned"]) {
          // The object test comes first because value() throws on anything else. A missing
          // signature passes as empty, while a missing product id does not. A bare "gems" becomes
          // that id with an empty signature, and a number becomes an empty id.
          if (owned.is_object() && owned.value("ProductId", nlohmann::json()).is_string() &&
              owned.value("Signature", nlohmann::json("")).is_string())
            continue;
          owned = {{"ProductId", owned.is_string() ? owned.get<std::string>() : std::string()}, {"Signature", ""}};
        }
      engine::json::from_dom(dom, data);
      return;
    } catch (const std::exception&) {
      // The conversion may have filled part of the list before it threw.
      data = {};
    }
  }
  const auto aside = engine::FileWriter::keep_aside(file);
  engine::Log::errorf("PURCHASES: {} cannot be read; kept as {}, the pending list starts empty",
                      file.filename().string(), aside ? aside->filename().string() : std::string("it was"));
  data = {};
}

bool PendingPurchasesFile::Write() { return WriteWhole(file, engine::json::to_string(data, true)); }

}  // namespace platform
