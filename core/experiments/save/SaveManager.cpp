/*
 * Owns the one experiments record of the process and moves it between memory and the player's save
 * store. Load or SetExperimentData creates the record; until then the getters give null or empty
 * results and Save does nothing. Later loads and restores assign into the same object, so model
 * pointers survive them. GetModel turns an experiment name into a pointer to a member of that
 * record, and GetExperimentData in the header builds its typed, remembered lookup on it.
 */
#include "core/experiments/save/SaveManager.h"

#include <map>

#include "core/experiments/Experiment.h"
#include "core/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/RemoteSettings.h"

namespace ExperimentsSystemScripts::Save {

namespace {

using SaveModels::ExperimentData;

std::unique_ptr<ExperimentData>& Record() {
  // The models remove their remote-settings handlers when the record goes: the settings must outlive it, at exit too.
  engine::RemoteSettings::instance();
  // Local statics are destroyed in reverse order of construction, so a record made after the
  // settings object goes before it.
  static std::unique_ptr<ExperimentData> record;
  return record;
}

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ExperimentsSaveManager", &SaveManager::Reset);

using ModelOf = IExperimentDataModel* (*)(ExperimentData&);

// One function is generated for each member, which lets the table below hold plain function
// pointers instead of pointers into a record that may not exist yet.
template <auto Field>
IExperimentDataModel* ModelField(ExperimentData& record) {
  return &(record.*Field);
}

// The model of each experiment name; "EpicMergeScale", "x2Clicker" and the rest have none.
const std::map<std::string, ModelOf, std::less<>>& Models() {
  // The transparent std::less<> lets GetModel search with a string_view without building a
  // std::string. The table is independent of the record and stays usable after Reset.
  static const std::map<std::string, ModelOf, std::less<>> models{
      {Experiment::Dummy, &ModelField<&ExperimentData::DummyData>},
      {Experiment::ImprovementsBubbleAndAutoCollect, &ModelField<&ExperimentData::ImprovementsData>},
      {Experiment::LimitlessUpgrades, &ModelField<&ExperimentData::UpgradesData>},
      {Experiment::NewSales, &ModelField<&ExperimentData::NewSalesData>},
      {Experiment::DnaButton, &ModelField<&ExperimentData::DnaButtonData>},
      {Experiment::ImprovedGameCycle, &ModelField<&ExperimentData::ImprovedGameCycleData>},
      {Experiment::RemoteSettings, &ModelField<&ExperimentData::RemoteSettingsData>},
      {Experiment::RedesignedUpgrades, &ModelField<&ExperimentData::RedesignedUpgradesData>},
      {Experiment::BetterGoals, &ModelField<&ExperimentData::BetterGoalsData>},
      {Experiment::BoostFlask, &ModelField<&ExperimentData::BoostFlaskData>},
      {Experiment::LessVideoAds, &ModelField<&ExperimentData::LessVideoAdsData>},
      {Experiment::BetterBoostFlask, &ModelField<&ExperimentData::BetterBoostFlasksData>},
      {Experiment::BlockSession, &ModelField<&ExperimentData::BlockSessionData>},
      {Experiment::AsteroidMinigame, &ModelField<&ExperimentData::AsteroidMinigameModel>},
      {Experiment::NebulaMergeGame, &ModelField<&ExperimentData::NebulaMergeGameModel>},
      {Experiment::NewBubbleAndShop, &ModelField<&ExperimentData::NewBubbleAndShopModel>},
      {Experiment::GameStoryComics, &ModelField<&ExperimentData::GameStoryComicsModel>},
      {Experiment::NarrativeTutorial, &ModelField<&ExperimentData::NarrativeTutorialModel>},
      {Experiment::SpaceAndDiamond, &ModelField<&ExperimentData::SpaceAndDiamondModel>},
      {Experiment::UnlimitedAds, &ModelField<&ExperimentData::UnlimitedAdsModel>},
      {Experiment::RewardAds, &ModelField<&ExperimentData::RewardAdsModel>},
      {Experiment::NewCurrencySinks, &ModelField<&ExperimentData::NewCurrencySinksModel>},
      {Experiment::Quests, &ModelField<&ExperimentData::QuestsModel>},
  };
  return models;
}

}  // namespace

void SaveManager::Load() {
  // A fresh record first: a half-read one never takes the loaded one's place.
  auto loaded = std::make_unique<SaveModels::ExperimentData>();
  // There are three ways through: readable text is parsed, a save without text is reported and
  // leaves the defaults, and no save at all leaves the defaults silently.
  if (auto text = SaveController::LoadPrefText(SaveKey)) {
    engine::json::from_string(*text, *loaded);
  } else if (SaveController::HasSaveGame(SaveKey)) {
    engine::Log::warning("SAVES: the experiments save is in the legacy form; a new one is made");
  }
  // Parsing is over by now, so an exception from it has left the current record untouched.
  auto& record = Record();
  // Assigning into the existing object keeps its address; swapping the pointer would leave earlier
  // model pointers dangling.
  if (record) {
    *record = *loaded;
  } else {
    record = std::move(loaded);
  }
}

void SaveManager::Save() {
  // Without this check, a save before the first Load would have no record to write from.
  if (const auto& record = Record()) SaveController::SavePrefData(SaveKey, *record);
}

std::pair<std::string, std::string> SaveManager::GetSave() {
  const auto& record = Record();
  if (!record) return {};
  return SaveController::GetSaves(SaveKey, *record);
}

SaveModels::ExperimentData* SaveManager::ExperimentData() { return Record().get(); }

// This changes memory only; the stored save keeps its old content until Save is called. It also
// works before the first Load, by creating the record.
void SaveManager::SetExperimentData(const SaveModels::ExperimentData& record) {
  auto& current = Record();
  if (current) {
    *current = record;
  } else {
    current = std::make_unique<SaveModels::ExperimentData>(record);
  }
}

IExperimentDataModel* SaveManager::GetModel(std::string_view experimentName) {
  const auto& record = Record();
  if (!record) return nullptr;
  const auto& models = Models();
  auto it = models.find(experimentName);
  return it == models.end() ? nullptr : it->second(*record);
}

// This destroys the models, so pointers obtained earlier must not be used afterwards. GetModel
// returns null until the next Load or SetExperimentData.
void SaveManager::Reset() { Record().reset(); }

}  // namespace ExperimentsSystemScripts::Save
