/*
 * Reruns on remote updates until SettingsVersion, its only remote value, arrives.
 */
#include "core/experiments/models/BlockSessionModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void BlockSessionModel::Initialize() {
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}
