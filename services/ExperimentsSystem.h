#pragma once

#include <memory>
#include <string>
#include <string_view>

struct HistorySaveData;
struct SaveData;

// Per-version experiments. For now: the history records the versions run and
// no experiment is active.
class ExperimentsSystem {
 public:
  // Forgets the process-wide state (a new run in tests).
  static void Reset();
  static constexpr const char* SaveKey = "ExperimnetDataSaveKey";

  static void LoadSaves();
  static void Save();
  static void Init(HistorySaveData& history, SaveData& save);
  static bool IsExperimentActive(std::string_view experimentName);

 private:
  static bool loaded;
};
