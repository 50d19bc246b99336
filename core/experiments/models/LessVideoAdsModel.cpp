#include "core/experiments/models/LessVideoAdsModel.h"

#include "core/experiments/SettingsVersionGuard.h"

// Its settingsVersion guards nothing: the three keys are read every time.
void LessVideoAdsModel::Initialize() {
  SettingsVersionGuard::Read("settingsVersion", settingsVersion);
  SettingsVersionGuard::Read("maxAllowedAdShows", maxAllowedAdShows);
  SettingsVersionGuard::Read("timerRechargeTime", timerRechargeTime);
}
