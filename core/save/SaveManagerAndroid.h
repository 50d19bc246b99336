#pragma once

#include <string>
#include <vector>

#include "core/cloud/AndroidCloudSaveModel.h"
#include "core/save/SaveManagerBase.h"

// The save manager in use: every save writes the local records; a forced save also sends the cloud copy.
class SaveManagerAndroid : public SaveManagerBase {
 public:
  // The event and experiments saves, whose records live above core; the cloud copy carries their JSON.
  static constexpr const char* EventDataKey = "GameEventSysyemDataSaveKey";
  static constexpr const char* ExperimentDataKey = "ExperimnetDataSaveKey";

  bool Save(bool forceSaveToCloud) override;

  // The names the store keeps the four records under: the player's save, the history, the event and the
  // experiments saves.
  static std::vector<std::string> StoredRecordKeys();

  // The cloud copy of what is in memory now; every planet's improvements are written as an empty list while the
  // live save keeps them.
  std::string BuildCloudBytes() const;

  // JSON, the store's value cipher (the same on every device), UTF-8 bytes.
  static std::string GetBytesFromAndroidCloudModel(const AndroidCloudSaveModel& model);
  // Fresh defaults (SaveCount 0) when the bytes are not a cloud record.
  static AndroidCloudSaveModel GetAndroidCloudModelFromBytes(const std::string& bytes);
};
