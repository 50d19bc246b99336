/*
 * Shared setup for the experiment tests: a base fixture that loads the experiments save, and small
 * builders for catalogue, version history and player save. Tests put the version and catalogue in
 * place first and then hand the built objects to the system under test.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/data/SaveData.h"
#include "core/experiments/save/SaveManager.h"
#include "core/save/HistorySaveData.h"
#include "engine/services/Config.h"
#include "services/experiments/ExperimentsDB.h"

namespace experimentstest {

inline ExperimentDBItem Row(const char* name, TypeStateOfExperiment state) { return {name, "1.0.0", state}; }
inline constexpr auto InProgress = TypeStateOfExperiment::InProgress;
inline constexpr auto Canceled = TypeStateOfExperiment::Canceled;
inline constexpr auto Successful = TypeStateOfExperiment::Successful;

// A clean game with a fresh experiments save; the app version and the catalogue are the test's.
class ExperimentsTest : public gametest::GameTest {
 protected:
  ExperimentsTest() { ExperimentsSystemScripts::Save::SaveManager::Load(); }

  // The version is pasted into the JSON text unescaped, so it must not contain quotes or
  // backslashes.
  static void UseVersion(const std::string& version) {
    engine::Config::instance().load_text(R"({"appVersion":")" + version + "\"}");
  }
  static void UseCatalogue(std::vector<ExperimentDBItem> rows) {
    auto db = std::make_shared<ExperimentsDB>();
    db->AllExperiments = std::move(rows);
    ExperimentsDB::SetCurrent(db);
  }
  // The entries and the actual version are given separately and need not agree.
  static std::shared_ptr<HistorySaveData> History(std::vector<VersionInfo> entries, std::string actual) {
    auto history = std::make_shared<HistorySaveData>();
    history->VersionsHistory = std::move(entries);
    history->ActualVersion = std::move(actual);
    return history;
  }
  static std::shared_ptr<SaveData> Save(uint32_t saveCount) {
    auto save = std::make_shared<SaveData>();
    save->SaveCount = saveCount;
    return save;
  }
  // Counts log lines beginning with the text: rfind from position 0 can match only at the start.
  int Count(const std::string& start) const {
    int n = 0;
    for (const auto& line : log.lines())
      if (line.text.rfind(start, 0) == 0) ++n;
    return n;
  }
};

}  // namespace experimentstest
