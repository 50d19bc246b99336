#include "core/save/SaveManagerBase.h"

#include <ctime>
#include <stdexcept>

#include "core/save/SaveController.h"
#include "core/save/SaveWriter.h"
#include "core/save/SavesData.h"
#include "core/save/SideSaves.h"
#include "core/time/TimeController.h"
#include "engine/core/Log.h"
#include "engine/json/SavedCopy.h"
#include "engine/json/TextWriter.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

void SaveManagerBase::SetDefaultSettings(::SaveData& saves) {
  saves.MusicVolume = 0.3f;
  saves.SoundVolume = 1;
  saves.ResourcesData.Diamonds = 5;
  saves.ResourcesData.Money = 1000;
  saves.StatisticData.IsInformatedAboutHybrids = true;
}

void SaveManagerBase::UpdateSave(::SaveData& saves) {
  while (saves.version < ::SaveData::CurrentVersion) {
    switch (saves.version) {
      case 1:
        saves.TimersData = PlayerTimersData();
        break;
      case 2:
        saves.PlanetsData = PlayerPlanetsData();
        break;
      case 3:
        saves.AchievementData = PlayerAchievementData();
        break;
      default:
        break;
    }
    ++saves.version;
  }
}

std::shared_ptr<::SaveData> SaveManagerBase::LoadPlayerSaveData() {
  return SaveController::LoadPrefData<::SaveData>(DataKey);
}

std::shared_ptr<::HistorySaveData> SaveManagerBase::LoadHistorySaveData() {
  auto history = SaveController::LoadPrefData<::HistorySaveData>(HistoryKey);
  return history ? history : std::make_shared<::HistorySaveData>();
}

const std::shared_ptr<::SaveData>& SaveManagerBase::GetActualSave(const std::shared_ptr<::SaveData>& current,
                                                                  const std::shared_ptr<::SaveData>& fromICloud) {
  return fromICloud && current && fromICloud->SaveCount > current->SaveCount ? fromICloud : current;
}

const VersionInfo* SaveManagerBase::GetActualVersionInfo(const ::HistorySaveData& history) {
  for (const VersionInfo& info : history.VersionsHistory)
    if (info.Version == history.ActualVersion) return &info;
  return nullptr;
}

std::string SaveManagerBase::KeepUnreadableData() {
  auto& store = engine::Preferences::store();
  std::string stored = store.get_string(SPlayerPrefs::GetEncryptKey(DataKey), "");
  std::string base = UnreadableDataKeyPrefix + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string key = base;
  for (int n = 1; SPlayerPrefs::HasKey(key); ++n) key = base + "_" + std::to_string(n);
  // The stored value is copied unchanged, so it decrypts as the original did.
  try {
    store.set_string(SPlayerPrefs::GetEncryptKey(key), stored);
    store.flush();
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: the unreadable save could not be kept: {}", e.what());
    return "";
  }
  return key;
}

void SaveManagerBase::Load() {
  loaded = false;
  // Neither store file read whole: what the store holds now is not the player's save, and a new player made on it
  // would be written over the only copies.
  if (engine::Preferences::store().stored_values_unreadable())
    throw std::runtime_error("SAVES: the saves cannot be read: neither the store file nor its backup reads whole");
  // Read into fresh records and keep them only when all went well.
  std::shared_ptr<::SaveData> save;
  if (SaveController::HasSaveGame(DataKey)) {
    save = LoadPlayerSaveData();
    if (!save) {
      std::string kept = KeepUnreadableData();
      if (kept.empty()) throw std::runtime_error("SAVES: the player save is unreadable and could not be kept");
      engine::Log::warningf("SAVES: the player save is unreadable; kept as \"{}\", a new one is made", kept);
      save = std::make_shared<::SaveData>();
      SetDefaultSettings(*save);
    }
    UpdateSave(*save);
  } else {
    engine::Log::info("SAVES: no save, a new one is made");
    save = std::make_shared<::SaveData>();
    SetDefaultSettings(*save);
  }
  auto history = LoadHistorySaveData();
  SaveData = std::move(save);
  HistorySaveData = std::move(history);

  SideSaves::LoadAll();
  loaded = true;
}

bool SaveManagerBase::Save(bool /*forceSaveToCloud*/) {
  if (!loaded || !SaveData) {
    engine::Log::warning("SAVES: nothing loaded, nothing saved");
    return false;
  }
  SaveData->LastSaveSynchronized = TimeController::Instance().GetCurrentTime();
  if (SaveData->FirstSaveSynchronized <= 0) SaveData->FirstSaveSynchronized = SaveData->LastSaveSynchronized;
  ++SaveData->SaveCount;
  return SafeSave();
}

bool SaveManagerBase::SafeSave() {
  if (!loaded || !SaveData) {
    engine::Log::warning("SAVES: nothing loaded, nothing saved");
    return false;
  }
  // The records go to the store together, with one flush; one the store has no room for (logged) does not stop
  // the others. The direct writer gives the DOM's text in half the time, and the frame that saves pays for it.
  SaveWriter::Batch batch;
  if (SaveWriter::Threaded() && !SaveWriter::WritesEverySave()) {
    // The writer thread makes the text of a copy, which costs the frame a fraction of the text. The history's
    // save below sets the JSON flag for both. A headless run's writer has the cipher of every save to do: the
    // text is made here, where the frame has time to spare.
    auto copy = std::make_shared<const engine::json::SavedCopy<::SaveData>>(*SaveData);
    batch.AddLater(DataKey, [copy] { return engine::json::to_text(copy->value()); });
  } else {
    SaveController::SavePrefText(DataKey, engine::json::to_text(*SaveData));
  }
  SaveController::SavePrefText(HistoryKey, engine::json::to_text(*HistorySaveData));
  SideSaves::SaveAll();
  return batch.Commit();
}

void SaveManagerBase::SaveWithSaveLoaderPlugin(::SavesData& saves) const {
  if (!loaded || !SaveData) {
    engine::Log::warning("SAVES: nothing loaded, no snapshot");
    return;
  }
  auto add = [&saves](const std::pair<std::string, std::string>& pair) {
    saves.savesItems.push_back({pair.first, pair.second});
  };
  add(SaveController::GetSaves(DataKey, *SaveData));
  add(SaveController::GetSaves(HistoryKey, *HistorySaveData));
  // The event and experiments saves belong to layers above: their own export when plugged in, else what is stored.
  for (const char* key : {"GameEventSysyemDataSaveKey", "ExperimnetDataSaveKey"}) {
    if (const auto* snapshot = SideSaves::SnapshotOf(key)) {
      add((*snapshot)());
      continue;
    }
    auto text = SaveController::LoadPrefText(key);
    add(text ? SPlayerPrefs::GetEncryptSave(key, *text) : std::pair<std::string, std::string>{});
  }
}
