/*
 * Once a version is saved, AdBannerShow keeps its saved value too.
 */
#include "core/experiments/models/BetterGoalsModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void BetterGoalsModel::Initialize() {
  SettingsVersionGuard::ReadOnce(SettingsVersion, [this] { SettingsVersionGuard::Read(BannerKey, AdBannerShow); });
}
