#include "core/save/SaveController.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/save/SaveWriter.h"
#include "core/save/Utf16Le.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"

namespace {

// The key and the version come from callers and end up in a path: only a plain part of a file name may pass,
// so no value can make the read leave the Saves folder or name another file.
bool IsFileNamePart(std::string_view part) {
  if (part.empty() || part.find("..") != std::string_view::npos) return false;
  for (char ch : part) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || ch == '/' || ch == '\\' || ch == ':') return false;
  }
  return true;
}

}  // namespace

std::string SaveController::LoadPrefTextFromDisk(std::string_view prefKey, std::string_view version) {
  if (!IsFileNamePart(prefKey) || !IsFileNamePart(version)) {
    engine::Log::error("SAVES: a save file name needs a plain key and version; refused");
    throw std::invalid_argument("save key or version is not a plain file name part");
  }
  std::filesystem::path path = engine::Platform::data_folder() / ".." / "Saves" /
                               ("SavedData_" + std::string(prefKey) + "_" + std::string(version) + ".xml");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("Save by path " + path.string() + " doesn't exist!");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("SAVES: cannot read " + path.string());
  std::string_view data(bytes);
  // Files written by other tools may start with a byte-order mark.
  if (data.starts_with("\xFF\xFE")) data.remove_prefix(2);
  return utf16le::ToUtf8(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

std::optional<std::string> SaveController::LoadPrefText(std::string_view prefKey) {
  if (!HasSaveGame(prefKey)) return std::nullopt;
  std::string text = SPlayerPrefs::GetString(prefKey, "");
  // The legacy binary object graph is not read: the caller treats it as no record.
  if (!SPlayerPrefs::GetBool(IsJsonKey, false)) return std::nullopt;
  return text;
}

bool SaveController::SavePrefText(std::string_view prefKey, std::string_view json) {
  // Without the flag a JSON record reads as the legacy form, that is as no record: better not to write it at all.
  if (!SPlayerPrefs::GetBool(IsJsonKey, false) && !SPlayerPrefs::SetBool(IsJsonKey, true)) return false;
  return SPlayerPrefs::SetString(prefKey, json);
}

std::string SaveController::GetSaveBytes() {
  std::string out;
  bool first = true;
  bool readable = true;
  SaveWriter::Wait();  // the saves handed over are in the store
  for (const char* key : {"Data", "PlayersHistoryData", "ExperimnetDataSaveKey", "GameEventSysyemDataSaveKey"}) {
    if (!first) out += "\n\n";
    first = false;
    if (!readable) continue;
    try {
      const std::string name = SPlayerPrefs::GetEncryptKey(key);
      if (engine::Preferences::has_key(name)) out += engine::Preferences::get_string(name);
    } catch (const std::exception& e) {
      // An unreadable device id or store: the report goes without the saves.
      engine::Log::errorf("SAVES: the saves cannot go with a report: {}", e.what());
      readable = false;
    }
  }
  return out;
}

bool SaveController::GetBool(std::string_view key, bool defaultValue) {
  return HasKey(key) ? SPlayerPrefs::GetBool(key, defaultValue) : defaultValue;
}
float SaveController::GetFloat(std::string_view key, float defaultValue) {
  return HasKey(key) ? SPlayerPrefs::GetFloat(key, defaultValue) : defaultValue;
}
int32_t SaveController::GetInt(std::string_view key, int32_t defaultValue) {
  return HasKey(key) ? SPlayerPrefs::GetInt(key, defaultValue) : defaultValue;
}
std::string SaveController::GetString(std::string_view key, std::string_view defaultValue) {
  return HasKey(key) ? SPlayerPrefs::GetString(key, defaultValue) : std::string(defaultValue);
}

// Each setter flushes once more, as the store's owner expects.
bool SaveController::SetBool(std::string_view key, bool value) {
  return SPlayerPrefs::SetBool(key, value) && SPlayerPrefs::Save();
}
bool SaveController::SetFloat(std::string_view key, float value) {
  return SPlayerPrefs::SetFloat(key, value) && SPlayerPrefs::Save();
}
bool SaveController::SetInt(std::string_view key, int32_t value) {
  return SPlayerPrefs::SetInt(key, value) && SPlayerPrefs::Save();
}
bool SaveController::SetString(std::string_view key, std::string_view value) {
  return SPlayerPrefs::SetString(key, value) && SPlayerPrefs::Save();
}
