#include "core/experiments/ExperimentsState.h"

#include <algorithm>

#include "core/data/SaveData.h"
#include "core/save/HistorySaveData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveManagerBase.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

std::shared_ptr<HistorySaveData> history;
std::shared_ptr<SaveData> mainSave;
bool mainSaveRead = false;

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ExperimentsState", &ExperimentsState::Reset);

// Read on first use only: a record that cannot be read is logged and answers as none, since a feature asking
// must not fail for it (the save manager's own load reports it).
template <class T>
std::shared_ptr<T> ReadStored(const char* key) {
  try {
    return SaveController::LoadPrefData<T>(key);
  } catch (const std::exception& e) {
    engine::Log::errorf("SAVES: \"{}\" could not be read for the experiments: {}", key, e.what());
    return nullptr;
  }
}

}  // namespace

void ExperimentsState::Set(std::shared_ptr<HistorySaveData> historyRecord, std::shared_ptr<SaveData> save) {
  history = std::move(historyRecord);
  mainSave = std::move(save);
  mainSaveRead = true;
}

HistorySaveData& ExperimentsState::History() {
  if (!history) history = ReadStored<HistorySaveData>(SaveManagerBase::HistoryKey);
  if (!history) history = std::make_shared<HistorySaveData>();
  return *history;
}

SaveData* ExperimentsState::MainSave() {
  if (!mainSaveRead) {
    mainSave = ReadStored<SaveData>(SaveManagerBase::DataKey);
    mainSaveRead = true;
  }
  return mainSave.get();
}

const VersionInfo* ExperimentsState::GetActualVersionInfo() { return SaveManagerBase::GetActualVersionInfo(History()); }

bool ExperimentsState::IsExperimentActive(std::string_view experimentName) {
  const VersionInfo* actual = GetActualVersionInfo();
  if (!actual) return false;
  const auto& names = actual->ActiveExperiments;
  return std::find(names.begin(), names.end(), experimentName) != names.end();
}

std::vector<IExperimentDataModel*> ExperimentsState::GetActiveExperimentsData() {
  std::vector<IExperimentDataModel*> models;
  if (const VersionInfo* actual = GetActualVersionInfo())
    for (const std::string& name : actual->ActiveExperiments)
      models.push_back(ExperimentsSystemScripts::Save::SaveManager::GetModel(name));
  return models;
}

void ExperimentsState::Reset() {
  history.reset();
  mainSave.reset();
  mainSaveRead = false;
}
