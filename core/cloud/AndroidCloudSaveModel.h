#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "core/data/SaveData.h"
#include "core/save/HistorySaveData.h"
#include "engine/json/Record.h"

// The cloud copy of the player's progress: the player save (each planet's improvements written empty), the
// history, and the experiments and event saves as their JSON, whose records live above core.
struct AndroidCloudSaveModel {
  std::shared_ptr<SaveData> PlayerSave = std::make_shared<SaveData>();
  std::shared_ptr<::HistorySaveData> HistorySaveData = std::make_shared<::HistorySaveData>();
  nlohmann::ordered_json ExperimentData = nlohmann::ordered_json::object();
  nlohmann::ordered_json EventData = nlohmann::ordered_json::object();
};
ENGINE_RECORD(AndroidCloudSaveModel, PlayerSave, HistorySaveData, ExperimentData, EventData)
