#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "services/analytics/UserProperties.h"

struct HistorySaveData;
struct SaveData;

// Per-version experiments. At every start the version step looks at the experiments the player had in the
// previous app version and confirms, reverts or carries each over by its catalogue state, enrols the player in
// the ones in progress when their condition holds, and records the result as a new entry of the version history.
// The answers live in core (ExperimentsState), where every layer can ask them; these forward.
class ExperimentsSystem {
 public:
  static constexpr const char* SaveKey = "ExperimnetDataSaveKey";

  // Keeps both records and runs the version step. Heard once from PlayerData::Init (SavesLoadedEvent), before the
  // save migrators and the data wrappers; a throw fails the start-up (logged, "Report Scene") with nothing changed
  // in storage.
  static void Init(std::shared_ptr<HistorySaveData> history, std::shared_ptr<SaveData> save);
  // Hears the player data's loaded saves; again leaves one listener.
  static void Listen();
  static void CheckVersion();

  static bool IsExperimentActive(std::string_view experimentName) {
    return ExperimentsState::IsExperimentActive(experimentName);
  }
  template <class T>
  static T* GetExperimentData(std::string_view experimentName) {
    return ExperimentsState::GetExperimentData<T>(experimentName);
  }
  static std::vector<IExperimentDataModel*> GetActiveExperimentsData() {
    return ExperimentsState::GetActiveExperimentsData();
  }

  // The active experiments' analytics values under "experiment_parameter_1", "_2", ... in their order.
  static void AddExperimentalParamentrsToAnalytics(UserProperties& dic);

  static void Save();
  static void LoadSaves();
  static std::pair<std::string, std::string> GetSave();
};
