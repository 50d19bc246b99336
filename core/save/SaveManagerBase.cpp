#include "core/save/SaveManagerBase.h"

#include "core/save/SaveController.h"
#include "core/time/SynchronizedTime.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "events/framework/GameEventSystem.h"
#include "services/ExperimentsSystem.h"

void SaveManagerBase::SetDefaultSettings(::SaveData& saves) {
  saves.MusicVolume = 0.3f;
  saves.SoundVolume = 1;
  saves.ResourcesData.Diamonds = 5;
  saves.ResourcesData.Money = 1000;
  saves.StatisticData.IsInformatedAboutHybrids = true;
}

void SaveManagerBase::Load() {
  loaded = false;
  // Read into fresh records and keep them only when all went well.
  auto save = std::make_shared<::SaveData>();
  if (auto text = SaveController::LoadPrefData(DataKey)) {
    engine::json::from_string(*text, *save);
  } else {
    engine::Log::info("SAVES: no save, a new one is made");
    SetDefaultSettings(*save);
  }
  auto history = std::make_shared<::HistorySaveData>();
  if (auto text = SaveController::LoadPrefData(HistoryKey)) engine::json::from_string(*text, *history);
  SaveData = std::move(save);
  HistorySaveData = std::move(history);

  GameEventSystem::LoadSaves();
  GameEventSystem::InitSeasonManagers();
  ExperimentsSystem::LoadSaves();
  loaded = true;
}

void SaveManagerBase::Save(bool /*forceSaveToCloud*/) { SafeSave(); }

void SaveManagerBase::SafeSave() {
  if (!loaded || !SaveData) {
    engine::Log::warning("SAVES: nothing loaded, nothing saved");
    return;
  }
  double now = SynchronizedTime::Now();
  if (SaveData->FirstSaveSynchronized <= 0) SaveData->FirstSaveSynchronized = now;
  SaveData->LastSaveSynchronized = now;
  ++SaveData->SaveCount;
  // Both texts are made before either is stored, so a failing one stores nothing.
  std::string data = engine::json::to_string(*SaveData);
  std::string history = engine::json::to_string(*HistorySaveData);
  SaveController::SavePrefData(DataKey, data);
  SaveController::SavePrefData(HistoryKey, history);
  GameEventSystem::Save();
  ExperimentsSystem::Save();
}
