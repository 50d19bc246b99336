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
  static std::unique_ptr<ExperimentData> record;
  return record;
}

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ExperimentsSaveManager", &SaveManager::Reset);

using ModelOf = IExperimentDataModel* (*)(ExperimentData&);

const std::map<std::string, ModelOf, std::less<>>& Models() {
  static const std::map<std::string, ModelOf, std::less<>> models{
      {Experiment::Dummy, [](ExperimentData& r) -> IExperimentDataModel* { return &r.DummyData; }},
      {Experiment::ImprovementsBubbleAndAutoCollect,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.ImprovementsData; }},
      {Experiment::LimitlessUpgrades, [](ExperimentData& r) -> IExperimentDataModel* { return &r.UpgradesData; }},
      {Experiment::NewSales, [](ExperimentData& r) -> IExperimentDataModel* { return &r.NewSalesData; }},
      {Experiment::DnaButton, [](ExperimentData& r) -> IExperimentDataModel* { return &r.DnaButtonData; }},
      {Experiment::ImprovedGameCycle,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.ImprovedGameCycleData; }},
      {Experiment::RemoteSettings, [](ExperimentData& r) -> IExperimentDataModel* { return &r.RemoteSettingsData; }},
      {Experiment::RedesignedUpgrades,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.RedesignedUpgradesData; }},
      {Experiment::BetterGoals, [](ExperimentData& r) -> IExperimentDataModel* { return &r.BetterGoalsData; }},
      {Experiment::BoostFlask, [](ExperimentData& r) -> IExperimentDataModel* { return &r.BoostFlaskData; }},
      {Experiment::LessVideoAds, [](ExperimentData& r) -> IExperimentDataModel* { return &r.LessVideoAdsData; }},
      {Experiment::BetterBoostFlask,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.BetterBoostFlasksData; }},
      {Experiment::BlockSession, [](ExperimentData& r) -> IExperimentDataModel* { return &r.BlockSessionData; }},
      {Experiment::AsteroidMinigame,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.AsteroidMinigameModel; }},
      {Experiment::NebulaMergeGame, [](ExperimentData& r) -> IExperimentDataModel* { return &r.NebulaMergeGameModel; }},
      {Experiment::NewBubbleAndShop,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.NewBubbleAndShopModel; }},
      {Experiment::GameStoryComics, [](ExperimentData& r) -> IExperimentDataModel* { return &r.GameStoryComicsModel; }},
      {Experiment::NarrativeTutorial,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.NarrativeTutorialModel; }},
      {Experiment::SpaceAndDiamond, [](ExperimentData& r) -> IExperimentDataModel* { return &r.SpaceAndDiamondModel; }},
      {Experiment::UnlimitedAds, [](ExperimentData& r) -> IExperimentDataModel* { return &r.UnlimitedAdsModel; }},
      {Experiment::RewardAds, [](ExperimentData& r) -> IExperimentDataModel* { return &r.RewardAdsModel; }},
      {Experiment::NewCurrencySinks,
       [](ExperimentData& r) -> IExperimentDataModel* { return &r.NewCurrencySinksModel; }},
      {Experiment::Quests, [](ExperimentData& r) -> IExperimentDataModel* { return &r.QuestsModel; }},
  };
  return models;
}

}  // namespace

void SaveManager::Load() {
  // A fresh record first: a half-read one never takes the loaded one's place.
  auto loaded = std::make_unique<SaveModels::ExperimentData>();
  if (auto text = SaveController::LoadPrefText(SaveKey)) {
    engine::json::from_string(*text, *loaded);
  } else if (SaveController::HasSaveGame(SaveKey)) {
    engine::Log::warning("SAVES: the experiments save is in the legacy form; a new one is made");
  }
  auto& record = Record();
  if (record) {
    *record = *loaded;
  } else {
    record = std::move(loaded);
  }
}

void SaveManager::Save() {
  if (const auto& record = Record()) SaveController::SavePrefData(SaveKey, *record);
}

std::pair<std::string, std::string> SaveManager::GetSave() {
  const auto& record = Record();
  if (!record) return {};
  return SaveController::GetSaves(SaveKey, *record);
}

SaveModels::ExperimentData* SaveManager::ExperimentData() { return Record().get(); }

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

void SaveManager::Reset() { Record().reset(); }

}  // namespace ExperimentsSystemScripts::Save
