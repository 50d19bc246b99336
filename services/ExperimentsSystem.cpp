/*
 * Settles the player's experiments when the app version differs from the recorded one. Listen
 * hooks Init to the loaded saves; Init stores both records, and CheckVersion sorts the old
 * experiments by catalogue state, enrols the player in new ones and appends a history entry.
 * Confirmers, reverters and migrators all receive the same player save, so their order matters:
 * old experiments are settled before new ones migrate.
 */
#include "services/ExperimentsSystem.h"

#include <algorithm>
#include <stdexcept>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/HistorySaveData.h"
#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "services/experiments/ExperimentsDB.h"
#include "services/experiments/analytics/AnaliticsManager.h"
#include "services/experiments/conditions/ConditionsCheckersManager.h"
#include "services/experiments/confirmers/ConfirmersManager.h"
#include "services/experiments/migrators/MigratorsManager.h"
#include "services/experiments/reverters/RevertersManager.h"

using ExperimentsSystemScripts::Save::SaveManager;

namespace {

// The listener's owner key.
const char experimentsListener = 0;

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void ExperimentsSystem::Listen() {
  PlayerData::SavesLoadedEvent.remove_all_of(&experimentsListener);
  PlayerData::SavesLoadedEvent.add(&experimentsListener, &ExperimentsSystem::Init);
}

void ExperimentsSystem::Init(std::shared_ptr<HistorySaveData> history, std::shared_ptr<SaveData> save) {
  // Has to come first: CheckVersion takes no arguments and reads both records back from
  // ExperimentsState.
  ExperimentsState::Set(std::move(history), std::move(save));
  CheckVersion();
}

void ExperimentsSystem::CheckVersion() {
  HistorySaveData& history = ExperimentsState::History();
  SaveData* save = ExperimentsState::MainSave();
  if (!save) throw std::logic_error("ExperimentsSystem: the version step needs the player save");

  const std::string version = engine::Platform::app_version();
  const VersionInfo* old = ExperimentsState::GetActualVersionInfo();
  // An equal version ends the step, so nothing is confirmed, reverted or joined twice within one
  // version. A player with no record passes on with an empty list of old experiments.
  if (old && old->Version == version) return;

  // Everything is checked before anything changes: an unreadable catalogue must not pass for an empty one,
  // which would revert every experiment of the player.
  const std::shared_ptr<const ExperimentsDB> db = ExperimentsDB::Current();
  if (!db) throw std::runtime_error("EXPERIMENTS: the experiments catalogue cannot be read");
  db->CheckStates();

  // The result is collected apart from the history and added at the very end, so a throw on the
  // way leaves no half-filled entry there.
  VersionInfo next{version, {}};
  const std::vector<std::string> before = old ? old->ActiveExperiments : std::vector<std::string>{};
  for (const std::string& name : before) {
    // If A is Successful, B Canceled and C InProgress, only C enters the new list; A and B leave
    // it after their change to the save.
    switch (db->GetStateOfExperiment(name)) {
      case TypeStateOfExperiment::Successful:
        engine::Log::infof("EXPERIMENTS: \"{}\" confirmed", name);
        ConfirmersManager::Confirm(name, *save);
        break;
      case TypeStateOfExperiment::Canceled:
        engine::Log::infof("EXPERIMENTS: \"{}\" reverted", name);
        // For ImprovementsBubbleAndAutoCollect the check after this loop can call Revert again, so
        // that reverter has to bear a second call.
        RevertersManager::Revert(name, *save);
        break;
      case TypeStateOfExperiment::InProgress:
        engine::Log::infof("EXPERIMENTS: \"{}\" carried over", name);
        next.ActiveExperiments.push_back(name);
        break;
      default:
        throw std::out_of_range("ExperimentsSystem: unknown state of experiment \"" + name + "\"");
    }
  }

  // A legacy upgrade system is undone once its experiment is cancelled, whether the player had it active or not.
  if (db->GetStateOfExperiment(Experiment::ImprovementsBubbleAndAutoCollect) == TypeStateOfExperiment::Canceled &&
      save->ExperimentData)
    RevertersManager::Revert(Experiment::ImprovementsBubbleAndAutoCollect, *save);

  for (const ExperimentDBItem& item : db->GetActiveExperiments()) {
    // Experiments carried over are already in the list; skipping them keeps their migration from
    // running a second time.
    if (item.Name == Experiment::Dummy || Contains(next.ActiveExperiments, item.Name)) continue;
    // The condition sees the save as the steps above left it, including migrations made earlier in
    // this loop, so catalogue order can affect who joins.
    if (!ConditionsCheckersManager::CheckConditions(item.Name, *save)) continue;
    engine::Log::infof("EXPERIMENTS: \"{}\" joined", item.Name);
    MigratorsManager::Migrate(item.Name, *save);
    next.ActiveExperiments.push_back(item.Name);
  }

  history.VersionsHistory.push_back(std::move(next));
  history.ActualVersion = version;
}

void ExperimentsSystem::AddExperimentalParamentrsToAnalytics(UserProperties& dic) {
  const VersionInfo* actual = ExperimentsState::GetActualVersionInfo();
  if (!actual) return;
  // A scratch object gathers the values under their own names, and only the values go on to dic.
  // Numbers follow the iteration order, so the same value may get another number when the set of
  // active experiments changes.
  UserProperties values = UserProperties::object();
  for (const std::string& name : actual->ActiveExperiments)
    if (name != Experiment::Dummy)
      ExperimentsSystemScripts::Analitics::AnaliticsManager::AddExperimentalParamentrsToAnalytics(name, values);
  // Neutral numbered keys: the analytics side needs to know no experiment.
  int n = 1;
  for (const auto& entry : values.items()) dic["experiment_parameter_" + std::to_string(n++)] = entry.value();
}

void ExperimentsSystem::Save() { SaveManager::Save(); }

void ExperimentsSystem::LoadSaves() { SaveManager::Load(); }

std::pair<std::string, std::string> ExperimentsSystem::GetSave() { return SaveManager::GetSave(); }
