/*
 * Passes no key reader, so SettingsVersion is the only remote value read.
 */
#include "core/experiments/models/BetterBoostFlaskModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void BetterBoostFlaskModel::Initialize() {
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}
