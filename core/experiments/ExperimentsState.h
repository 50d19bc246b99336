#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/experiments/Experiment.h"
#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/save/SaveManager.h"

struct HistorySaveData;
struct SaveData;
struct VersionInfo;

// What every layer asks of the experiments: which are active in this app version and their saved models. The
// version step that decides it (ExperimentsSystem, in services) sets the records here; until then they are read
// from storage on first use, and the previous run's answer holds.
class ExperimentsState {
 public:
  static void Set(std::shared_ptr<HistorySaveData> history, std::shared_ptr<SaveData> save);
  // The version history; an empty one when nothing (readable) is stored.
  static HistorySaveData& History();
  // The player save the version step works on; null when nothing (readable) is stored.
  static SaveData* MainSave();

  // The first history entry of the actual version; null when there is none.
  static const VersionInfo* GetActualVersionInfo();
  // The name is in the actual entry's active experiments (exact, case-sensitive).
  static bool IsExperimentActive(std::string_view experimentName);
  // One element per active name, in order: its model, or null for a name without one.
  static std::vector<IExperimentDataModel*> GetActiveExperimentsData();
  // The experiment's saved model; null before the experiments save is loaded and for a name without a model.
  template <class T>
  static T* GetExperimentData(std::string_view experimentName) {
    return ExperimentsSystemScripts::Save::SaveManager::GetExperimentData<T>(experimentName);
  }

  // Forgets both records (a new run in tests).
  static void Reset();
};
