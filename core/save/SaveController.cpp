#include "core/save/SaveController.h"

#include "engine/services/Preferences.h"

std::string SaveController::Encode(std::string_view text) { return std::string(text); }
std::string SaveController::Decode(std::string_view stored) { return std::string(stored); }

void SaveController::SavePrefData(std::string_view key, std::string_view text) {
  engine::Preferences::set_string(key, Encode(text));
}

std::optional<std::string> SaveController::LoadPrefData(std::string_view key) {
  if (!engine::Preferences::has_key(key)) return std::nullopt;
  return Decode(engine::Preferences::get_string(key));
}

bool SaveController::HasKey(std::string_view key) { return engine::Preferences::has_key(key); }
void SaveController::DeleteKey(std::string_view key) { engine::Preferences::delete_key(key); }
void SaveController::DeleteAll() { engine::Preferences::delete_all(); }

std::string SaveController::GetSaveBytes() {
  std::string out;
  const char* keys[] = {"Data", "PlayersHistoryData", "ExperimnetDataSaveKey", "GameEventSysyemDataSaveKey"};
  for (const char* key : keys) {
    if (!out.empty() || key != keys[0]) out += "\n\n";
    out += LoadPrefData(key).value_or("");
  }
  return out;
}
