#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/save/SPlayerPrefs.h"
#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"

// Whole records as JSON texts in the encrypted store. The "IsJson" flag is
// global: once any record is saved as JSON, every record is read as JSON.
class SaveController {
 public:
  static constexpr const char* IsJsonKey = "IsJson";

  static bool HasSaveGame(std::string_view prefKey) { return SPlayerPrefs::HasKey(prefKey); }

  // None when absent or in the legacy binary form, which this build cannot
  // read. Malformed JSON throws (engine::JsonError).
  template <class T>
  static std::shared_ptr<T> LoadPrefData(std::string_view prefKey) {
    auto text = LoadPrefText(prefKey);
    if (!text) return nullptr;
    auto record = std::make_shared<T>();
    engine::json::from_string(*text, *record);
    return record;
  }
  // False when the store is full or could not be written (logged).
  template <class T>
  static bool SavePrefData(std::string_view prefKey, const T& record) {
    return SavePrefText(prefKey, engine::json::to_text(record));
  }
  template <class T>
  static std::pair<std::string, std::string> GetSaves(std::string_view prefKey, const T& record) {
    return SPlayerPrefs::GetEncryptSave(prefKey, engine::json::to_text(record));
  }

  // A record from a snapshot file, <data folder>/../Saves/SavedData_<prefKey>_<version>.xml (UTF-16LE JSON,
  // with or without a byte-order mark); never null. Throws std::runtime_error "Save by path <path> doesn't
  // exist!" for a missing file, std::invalid_argument for a key or version that is not a plain file-name part,
  // engine::JsonError for malformed JSON.
  template <class T>
  static std::shared_ptr<T> LoadPrefDataFromDisk(std::string_view prefKey, std::string_view version) {
    auto record = std::make_shared<T>();
    engine::json::from_string(LoadPrefTextFromDisk(prefKey, version), *record);
    return record;
  }
  static std::string LoadPrefTextFromDisk(std::string_view prefKey, std::string_view version);

  // The JSON text of a record, for owners that parse it themselves.
  static std::optional<std::string> LoadPrefText(std::string_view prefKey);
  static bool SavePrefText(std::string_view prefKey, std::string_view json);
  // Kept for the owners that read their record as text.
  static std::optional<std::string> LoadPrefData(std::string_view prefKey) { return LoadPrefText(prefKey); }

  // The four saves as they are stored (encrypted, in Base64), each empty when absent, joined by two line feeds:
  // what a report carries, so the receipts in them never travel in clear.
  static std::string GetSaveBytes();
  static void DeleteSaveGame() { SPlayerPrefs::DeleteKey("Data"); }

  static bool GetBool(std::string_view key, bool defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool SetBool(std::string_view key, bool value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key) { return SPlayerPrefs::HasKey(key); }
  static void DeleteKey(std::string_view key) { SPlayerPrefs::DeleteKey(key); }
  static void DeleteAll() { SPlayerPrefs::DeleteAll(); }
};
