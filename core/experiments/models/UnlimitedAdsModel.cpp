/*
 * Passes Initialize as the settings callback, so it must stay harmless when run again.
 */
#include "core/experiments/models/UnlimitedAdsModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void UnlimitedAdsModel::Initialize() {
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}
