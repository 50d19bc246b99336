/*
 * Starts the session counters afresh and then hands Initialize itself to the settings guard as the
 * callback. When the guard calls it, the counters are therefore reset once more.
 */
#include "core/experiments/models/RewardAdsModel.h"

#include "core/PlayerDataState.h"
#include "core/experiments/SettingsVersionGuard.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"

void RewardAdsModel::Initialize() {
  ResetVariablesForNewSession();
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}

void RewardAdsModel::ResetVariablesForNewSession() {
  FirstOpenCreaturesPopupInSession = true;
  CountWatchedCreaturesAds = 0;
  // The session of this run is counted later, at the first synchronisation.
  if (!PlayerDataState::DataStatistic || PlayerDataState::DataStatistic->GetSession() < 2) return;
  // A stored count of 2 stands for two earlier sessions, which makes this uncounted run the third.
  ITimeController& time = TimeController::Instance();
  if (auto timer = time.GetTimer(TypeTimer::UpgradeCreature)) time.DestroyTimer(timer);
}
