/*
 * Fills the flask's three durations along with the settings version.
 */
#include "core/experiments/models/BoostFlaskModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void BoostFlaskModel::Initialize() {
  SettingsVersionGuard::ReadUntilVersion(
      SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); },
      [this] {
        // Read on every attempt, so durations can change even while the version is still missing.
        SettingsVersionGuard::Read("FlaskChargeDuration", FlaskChargeDuration);
        SettingsVersionGuard::Read("FlaskActiveDuration", FlaskActiveDuration);
        SettingsVersionGuard::Read("BoostedCapsuleTime", BoostedCapsuleTime);
      });
}
