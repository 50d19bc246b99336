#include "core/save/SaveManagerAndroid.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/PlayerDataState.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"

namespace {

// The stored JSON of a record kept above core; an empty object when there is none or it does not read.
nlohmann::ordered_json StoredJson(const char* key) {
  auto text = SaveController::LoadPrefText(key);
  if (!text) return nlohmann::ordered_json::object();
  try {
    return engine::json::parse_ordered(*text);
  } catch (const std::exception&) {
    engine::Log::warningf("SAVES: \"{}\" is not JSON; the cloud copy carries an empty record", key);
    return nlohmann::ordered_json::object();
  }
}

// Takes every planet's improvements out for the life of the guard and puts them back, even on a throw.
class ImprovementsSetAside {
 public:
  explicit ImprovementsSetAside(SaveData& save) : save(save) {
    kept.reserve(save.PlanetsData.PlanetsList.size());
    for (auto& planet : save.PlanetsData.PlanetsList)
      kept.push_back(planet ? std::exchange(planet->PlanetProgressData.Improvements, {})
                            : std::vector<std::shared_ptr<ImprovementData>>{});
  }
  ~ImprovementsSetAside() {
    auto& planets = save.PlanetsData.PlanetsList;
    for (size_t i = 0; i < planets.size() && i < kept.size(); ++i)
      if (planets[i]) planets[i]->PlanetProgressData.Improvements = std::move(kept[i]);
  }
  ImprovementsSetAside(const ImprovementsSetAside&) = delete;
  ImprovementsSetAside& operator=(const ImprovementsSetAside&) = delete;

 private:
  SaveData& save;
  std::vector<std::vector<std::shared_ptr<ImprovementData>>> kept;
};

}  // namespace

std::vector<std::string> SaveManagerAndroid::StoredRecordKeys() {
  std::vector<std::string> keys;
  for (const char* key : {DataKey, HistoryKey, EventDataKey, ExperimentDataKey})
    keys.push_back(SPlayerPrefs::GetEncryptKey(key));
  return keys;
}

bool SaveManagerAndroid::Save(bool forceSaveToCloud) {
  const bool written = SaveManagerBase::Save(false);
  if (!IsLoaded() || !SaveData || !PlayerDataState::CanSaving || !forceSaveToCloud) return written;
  SocialServicesInitializer::Save(BuildCloudBytes(), false);
  return written;
}

std::string SaveManagerAndroid::BuildCloudBytes() const {
  AndroidCloudSaveModel model;
  model.PlayerSave = SaveData;
  model.HistorySaveData = HistorySaveData;
  // Both were written by the save just made; what is stored is what their owners hold.
  model.ExperimentData = StoredJson(ExperimentDataKey);
  model.EventData = StoredJson(EventDataKey);
  ImprovementsSetAside aside(*SaveData);
  return GetBytesFromAndroidCloudModel(model);
}

std::string SaveManagerAndroid::GetBytesFromAndroidCloudModel(const AndroidCloudSaveModel& model) {
  // Base64 text: its UTF-8 bytes are the text itself.
  return SPlayerPrefs::Encrypt(engine::json::to_text(model));
}

AndroidCloudSaveModel SaveManagerAndroid::GetAndroidCloudModelFromBytes(const std::string& bytes) {
  try {
    AndroidCloudSaveModel model;
    engine::json::from_string(SPlayerPrefs::Decrypt(bytes), model);
    return model;
  } catch (const std::exception& e) {
    engine::Log::warningf("SAVES: the cloud bytes are not a saved game: {}", e.what());
    return AndroidCloudSaveModel{};
  }
}
