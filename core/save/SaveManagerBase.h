#pragma once

#include <memory>

#include "core/data/SaveData.h"
#include "core/save/HistorySaveData.h"

// Owns the loaded player save and the version history and writes them back.
class SaveManagerBase {
 public:
  static constexpr const char* DataKey = "Data";
  static constexpr const char* HistoryKey = "PlayersHistoryData";

  virtual ~SaveManagerBase() = default;

  // Reads both records (a new save with its starting values when there is
  // none), then the event and experiments saves. Throws on a record that
  // cannot be read; the stored texts are left as they are.
  virtual void Load();
  virtual void Save(bool forceSaveToCloud);

  // True only after a Load that ran to its end: nothing may save before.
  bool IsLoaded() const { return loaded; }

  std::shared_ptr<::SaveData> SaveData;
  std::shared_ptr<::HistorySaveData> HistorySaveData;

 protected:
  static void SetDefaultSettings(::SaveData& saves);
  void SafeSave();

 private:
  bool loaded = false;
};
