/*
 * Keeps one shared catalogue for the process and answers questions about it by scanning its rows
 * in order. Current loads it lazily, and SetCurrent replaces or drops it. Callers hold a shared
 * pointer, so a catalogue already handed out survives a replacement.
 */
#include "services/experiments/ExperimentsDB.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/resources/Resources.h"

namespace {

std::shared_ptr<const ExperimentsDB> current;

// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ExperimentsDB", [] { ExperimentsDB::SetCurrent(nullptr); });

}  // namespace

std::shared_ptr<const ExperimentsDB> ExperimentsDB::Current() {
  // A failed load leaves the pointer null, so each later call tries again and logs again.
  if (!current) {
    current = engine::Resources::first<ExperimentsDB>();
    if (!current) engine::Log::error("ExperimentsDB: no experiments catalogue asset could be read");
  }
  return current;
}

void ExperimentsDB::SetCurrent(std::shared_ptr<const ExperimentsDB> catalogue) { current = std::move(catalogue); }

TypeStateOfExperiment ExperimentsDB::GetStateOfExperiment(std::string_view experimentName) const {
  for (const ExperimentDBItem& item : AllExperiments)
    if (item.Name == experimentName) return item.State;
  return TypeStateOfExperiment::Canceled;
}

// Returns copies, so the result stays valid after the catalogue is replaced.
std::vector<ExperimentDBItem> ExperimentsDB::GetActiveExperiments() const {
  std::vector<ExperimentDBItem> active;
  for (const ExperimentDBItem& item : AllExperiments)
    if (item.State == TypeStateOfExperiment::InProgress) active.push_back(item);
  return active;
}

void ExperimentsDB::CheckStates() const {
  for (const ExperimentDBItem& item : AllExperiments) {
    switch (item.State) {
      case TypeStateOfExperiment::InProgress:
      case TypeStateOfExperiment::Canceled:
      case TypeStateOfExperiment::Successful:
        // The continue statements move on to the next row, so the throw is reached only by a
        // number outside the enum, such as 3.
        continue;
    }
    throw std::out_of_range(fmt::format("ExperimentsDB: experiment \"{}\" has the unknown state {}", item.Name,
                                        static_cast<int32_t>(item.State)));
  }
}
