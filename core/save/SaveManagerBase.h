#pragma once

#include <memory>
#include <string>

#include "core/data/SaveData.h"
#include "core/save/HistorySaveData.h"

struct SavesData;

// Owns the loaded player save and the version history and writes them back.
class SaveManagerBase {
 public:
  static constexpr const char* DataKey = "Data";
  static constexpr const char* HistoryKey = "PlayersHistoryData";
  // Where an unreadable player save is kept before a new one replaces it.
  static constexpr const char* UnreadableDataKeyPrefix = "Data_unreadable_";

  virtual ~SaveManagerBase() = default;

  // Reads both records (a new save with its starting values when there is
  // none), then the event and experiments saves. Throws on a record that
  // cannot be read; the stored texts are left as they are.
  virtual void Load();
  // Stamps the save (sync times, SaveCount) and writes every record; true when they are on disk (or handed over).
  virtual bool Save(bool forceSaveToCloud);
  // Writes the records without touching the stamps, with one flush; true as for Save.
  bool SafeSave();
  // Appends the stored key name and stored value of the player save, the history, the event save and the
  // experiments save (two empty texts for a save that is not stored) to a snapshot.
  void SaveWithSaveLoaderPlugin(SavesData& saves) const;

  // True only after a Load that ran to its end: nothing may save before.
  bool IsLoaded() const { return loaded; }

  static std::shared_ptr<::SaveData> LoadPlayerSaveData();
  static std::shared_ptr<::HistorySaveData> LoadHistorySaveData();
  static void SetDefaultSettings(::SaveData& saves);
  // The version upgrade, up to SaveData::CurrentVersion.
  static void UpdateSave(::SaveData& saves);
  static const std::shared_ptr<::SaveData>& GetActualSave(const std::shared_ptr<::SaveData>& current,
                                                          const std::shared_ptr<::SaveData>& fromICloud);
  static const VersionInfo* GetActualVersionInfo(const ::HistorySaveData& history);

  std::shared_ptr<::SaveData> SaveData;
  std::shared_ptr<::HistorySaveData> HistorySaveData;

 private:
  // Copies the stored "Data" value as it is under a fresh key; the key's logical name, or "" when that failed.
  static std::string KeepUnreadableData();

  bool loaded = false;
};
