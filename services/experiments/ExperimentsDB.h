#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "services/experiments/ExperimentDBItem.h"

// The experiments catalogue, our data asset (assets/experiments/): every experiment with its state.
class ExperimentsDB {
 public:
  static constexpr std::string_view asset_type = "ExperimentsDB";

  // The first catalogue asset, read on first use; null (logged) when none can be read. Never an empty stand-in:
  // the version step would revert every experiment of the player.
  static std::shared_ptr<const ExperimentsDB> Current();
  // Puts another catalogue in place (tests); null reads the asset again at the next use.
  static void SetCurrent(std::shared_ptr<const ExperimentsDB> catalogue);

  // The state of the first row of that name; Canceled for a name the catalogue lacks.
  TypeStateOfExperiment GetStateOfExperiment(std::string_view experimentName) const;
  // The rows in progress, in catalogue order.
  std::vector<ExperimentDBItem> GetActiveExperiments() const;
  // Throws std::out_of_range naming the first row whose state is none of the three.
  void CheckStates() const;

  std::vector<ExperimentDBItem> AllExperiments;
};
ENGINE_RECORD(ExperimentsDB, AllExperiments)
