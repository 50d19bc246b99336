/*
 * Offers and grants the double income. The offer goes to the lonely popups manager together with a
 * condition to test later; the grant starts a 1200 s timer for the active currency, has the income
 * recounted and opens the confirming popup.
 */
#include "services/ads/DoubleMoneyManager.h"

#include "core/PlayerData.h"
#include "core/data/TypeAdWarning.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/DoubleCoinsTimer.h"
#include "core/time/TimeController.h"
#include "kit/popups/DoubleCoinsPopup.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/PopupSystem.h"
#include "services/QorvexaLocator.h"
#include "services/ads/OfferContinueX2Popup.h"

void DoubleMoneyManager::TryOpenOfferContinueX2Popup() {
  IPopupController* popups = PopupSystem::Instance();
  ILonelyPopupsManager* lonely = popups ? popups->GetLonelyPopupsManager() : nullptr;
  // Without a popup system or its manager the offer is dropped, not kept for later.
  if (!lonely) return;
  OfferContinueX2Popup::RegisterTemplate();
  lonely->OpenLonelyPopup<OfferContinueX2Popup>(
      [] {
        IQorvexa* ads = QorvexaLocator::getPlugin();
        return !DoubleCoinsTimer::Current() && ads && ads->IsRewardedVideoLoaded() && PlayerData::DataVideoAds &&
               PlayerData::DataVideoAds->IsAdAvailable(TypeAdWarning::x2BenefitUpgrade);
      },
      std::function<void(OfferContinueX2Popup*)>{}, OfferDelay);
}

DoubleCoinsPopup* DoubleMoneyManager::GrantDoubleCoins() {
  TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, DoubleCoinsSeconds,
                                         {CurrencyChangeController::Currency});
  // Comes after the timer is created, so the recount can take the doubling into account.
  if (PlayerData::DataResources) PlayerData::DataResources->CoinsPerSecond().CalculateCoinsPerSecond();
  return DoubleCoinsPopup::Open();
}
