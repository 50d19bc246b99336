/*
 * Plays a rewarded video for a placement, at once or after the player agrees in a warning popup.
 * Both routes run the same confirm callback, so the flag, the records and the reward are handled
 * in one place.
 */
#include "economy/WarnedRewardedVideo.h"

#include <utility>

#include "core/PlayerData.h"
#include "services/QorvexaLocator.h"
#include "services/ads/AdsWarningPopup.h"
#include "ui/popups/PopupSystem.h"

void WarnedRewardedVideo::Show(TypeAdWarning placement, std::function<void()> onSuccess) {
  auto cancel = [] { PlayerData::IsRewardShowing = false; };
  auto confirm = [placement, onSuccess = std::move(onSuccess), cancel] {
    IQorvexa* ads = QorvexaLocator::getPlugin();
    if (!ads) return;
    PlayerData::IsRewardShowing = true;
    ads->ShowRewardedVideoAd(
        [placement, onSuccess] {
          // Cleared first, so onSuccess already finds the flag false.
          PlayerData::IsRewardShowing = false;
          if (PlayerData::DataStatistic) PlayerData::DataStatistic->SetAdWarningAsShowed(placement);
          if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CountShowedAd(placement);
          if (onSuccess) onSuccess();
        },
        cancel);
  };
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->IsTypeAdWarningShowed(placement)) {
    confirm();
    return;
  }
  // Without a popup system the call ends here, with no video and no onSuccess.
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return;
  AdsWarningPopup::RegisterTemplate();
  popups->OpenPopup<AdsWarningPopup>()->SetCallbacks(confirm, cancel);
}
