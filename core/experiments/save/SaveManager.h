#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/save/ExperimentData.h"

namespace ExperimentsSystemScripts::Save {

// Loads and writes the experiments save and hands out a model by experiment name.
class SaveManager {
 public:
  static constexpr const char* SaveKey = "ExperimnetDataSaveKey";

  // Reads the stored record (a new one with every default when nothing is stored). A record that cannot be read
  // throws and stays stored as it is. A later load reads into the same record, so the models handed out stay
  // valid for the process.
  static void Load();
  // Writes the record; nothing before the first Load.
  static void Save();
  // The key and the stored (encrypted) form of the record, for the save export; empty before the first Load.
  static std::pair<std::string, std::string> GetSave();

  // The loaded record; null before the first Load.
  static SaveModels::ExperimentData* ExperimentData();
  // Puts a record in place of the loaded one's values (a restored cloud save); the models stay where they are.
  static void SetExperimentData(const SaveModels::ExperimentData& record);

  // The model of the experiment; null before the first Load and for a name without one.
  static IExperimentDataModel* GetModel(std::string_view experimentName);
  // The same, typed; asking for another type than the name's model is a programming error.
  template <class T>
  static T* GetExperimentData(std::string_view experimentName) {
    // The board asks every frame. A model is a field of the record, so the last answer for a type holds while the
    // record and the name are the same ones.
    struct Kept {
      const SaveModels::ExperimentData* record = nullptr;
      std::string name;
      T* typed = nullptr;
    };
    // ProcessState: keyed on the record itself, so a record reset or loaded anew is looked up again.
    static Kept kept;
    const SaveModels::ExperimentData* record = ExperimentData();
    if (record && kept.record == record && kept.name == experimentName) return kept.typed;
    IExperimentDataModel* model = GetModel(experimentName);
    if (!model) return nullptr;
    T* typed = dynamic_cast<T*>(model);
    if (!typed) throw std::logic_error("experiment \"" + std::string(experimentName) + "\" has another data model");
    kept = {record, std::string(experimentName), typed};
    return typed;
  }

  // Forgets the loaded record (a new run in tests); the stored one stays.
  static void Reset();
};

}  // namespace ExperimentsSystemScripts::Save
