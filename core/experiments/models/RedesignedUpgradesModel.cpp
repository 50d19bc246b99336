/*
 * Reads the remote MaxCollectTime over its default of 14400 seconds, with SettingsVersion deciding
 * whether the read takes place.
 */
#include "core/experiments/models/RedesignedUpgradesModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void RedesignedUpgradesModel::Initialize() {
  SettingsVersionGuard::ReadOnce(SettingsVersion,
                                 [this] { SettingsVersionGuard::Read("MaxCollectTime", MaxCollectTime); });
}
