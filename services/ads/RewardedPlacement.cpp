/*
 * Takes a press on a video button through the placement's checks and starts the video, at once or
 * after the first-time warning. Press stops at the first check that fails; confirming the warning
 * calls Start directly, without a second round of checks. Start raises the game's reward flag, and
 * the completion, the close and the warning's cancel lower it.
 */
#include "services/ads/RewardedPlacement.h"

#include "core/PlayerData.h"
#include "kit/IMainScreen.h"
#include "kit/popups/PopupSystem.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsWarningPopup.h"

RewardedPlacement::Result RewardedPlacement::Press() const {
  IQorvexa* plugin = QorvexaLocator::getPlugin();
  if (needsLoadedVideo && !plugin->IsRewardedVideoLoaded()) return Result::Refused;
  if (asksPluginShowing ? plugin->IsRewardedVideoShowing() : PlayerData::IsRewardShowing) return Result::Refused;
  if (hasQuota && PlayerData::DataVideoAds && !PlayerData::DataVideoAds->IsAdAvailable(key)) {
    if (IMainScreen* gui = IMainScreen::Instance()) gui->OpenAdsLockedPopup(key);
    return Result::Locked;
  }
  // Without statistics the warning counts as not seen.
  const bool seen = PlayerData::DataStatistic && PlayerData::DataStatistic->IsTypeAdWarningShowed(key);
  if (hasWarning && !seen) {
    IPopupController* popups = PopupSystem::Instance();
    if (!popups) return Result::Refused;
    // With a limit of 0 a single open popup refuses the press; -1 skips the test.
    if (warningMaxOpenPopups >= 0 && popups->GetAmountActivePopups() > warningMaxOpenPopups) return Result::Refused;
    auto* warning = popups->OpenPopup<AdsWarningPopup>();
    if (!warning) return Result::Refused;
    // The callbacks work on a copy, so they do not depend on how long this placement lives.
    RewardedPlacement self = *this;
    warning->SetCallbacks([self] { self.Start(); },
                          [self] {
                            PlayerData::IsRewardShowing = false;
                            if (self.cancelled) self.cancelled();
                          });
    return Result::Warned;
  }
  Start();
  return Result::Started;
}

void RewardedPlacement::Start() const {
  PlayerData::IsRewardShowing = true;
  const RewardedPlacement self = *this;
  QorvexaLocator::getPlugin()->ShowRewardedVideoAd(
      [self] {
        // The reward is granted while the flag is still raised.
        if (self.grant) self.grant();
        PlayerData::IsRewardShowing = false;
        if (self.recordsWatch) {
          if (PlayerData::DataStatistic) PlayerData::DataStatistic->SetAdWarningAsShowed(self.key);
          if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CountShowedAd(self.key);
        }
        if (self.savesToCloud) PlayerData::Save(true);
      },
      [self] {
        PlayerData::IsRewardShowing = false;
        if (self.closed) self.closed();
      });
}
