#include "core/save/SaveController.h"

std::optional<std::string> SaveController::LoadPrefText(std::string_view prefKey) {
  if (!HasSaveGame(prefKey)) return std::nullopt;
  std::string text = SPlayerPrefs::GetString(prefKey, "");
  // The legacy binary object graph is not read: the caller treats it as no record.
  if (!SPlayerPrefs::GetBool(IsJsonKey, false)) return std::nullopt;
  return text;
}

bool SaveController::SavePrefText(std::string_view prefKey, std::string_view json) {
  if (!SPlayerPrefs::GetBool(IsJsonKey, false)) SPlayerPrefs::SetBool(IsJsonKey, true);
  return SPlayerPrefs::SetString(prefKey, json);
}

std::string SaveController::GetSaveBytes() {
  std::string out;
  bool first = true;
  for (const char* key : {"Data", "PlayersHistoryData", "ExperimnetDataSaveKey", "GameEventSysyemDataSaveKey"}) {
    if (!first) out += "\n\n";
    first = false;
    out += SPlayerPrefs::GetString(key, "");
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
