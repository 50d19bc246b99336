#include "services/ExperimentsSystem.h"

#include <algorithm>

#include "core/save/HistorySaveData.h"
#include "core/save/SaveController.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ExperimentsSystem", &ExperimentsSystem::Reset);
}  // namespace

bool ExperimentsSystem::loaded = false;

void ExperimentsSystem::Reset() { loaded = false; }

void ExperimentsSystem::LoadSaves() {
  loaded = false;
  if (auto text = SaveController::LoadPrefData(SaveKey)) engine::json::parse(*text);
  loaded = true;
}

// The record and its writing come with the experiments; the loaded text stays as it is.
void ExperimentsSystem::Save() {}

void ExperimentsSystem::Init(HistorySaveData& history, SaveData& /*save*/) {
  std::string version = engine::Platform::app_version();
  history.ActualVersion = version;
  auto& list = history.VersionsHistory;
  if (std::none_of(list.begin(), list.end(), [&](const VersionInfo& v) { return v.Version == version; }))
    list.push_back(VersionInfo{version, {}});
}

bool ExperimentsSystem::IsExperimentActive(std::string_view /*experimentName*/) { return false; }
