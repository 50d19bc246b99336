/*
 * Gives new models their starting nebula flags while waiting for a settings version.
 */
#include "core/experiments/models/NebulaMergeGameModel.h"

#include "core/experiments/SettingsVersionGuard.h"

namespace {

// The first planet's nebula is open from the start.
std::vector<bool> FirstOnly() {
  // With 5 planets this gives true, false, false, false, false.
  std::vector<bool> flags(NebulaMergeGameModel::PlanetCount, false);
  flags[0] = true;
  return flags;
}

}  // namespace

void NebulaMergeGameModel::Initialize() {
  SettingsVersionGuard::ReadUntilVersion(
      SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); },
      [this] {
        // Only empty lists are filled, so a rerun on an update keeps saved progress.
        if (PlanetMerge.empty()) PlanetMerge = FirstOnly();
        if (OpenNebulas.empty()) OpenNebulas = FirstOnly();
      });
}
