/*
 * Builds the offer to go on with double coins and leads its video button to the reward. A press
 * goes from BuyDoubleCoins to a RewardedPlacement, whose grant calls Completed, and that grants
 * the coins and closes the popup. The other button just closes it.
 */
#include "services/ads/OfferContinueX2Popup.h"

#include "core/PlayerData.h"
#include "engine/core/Templates.h"
#include "kit/popups/PopupTemplates.h"
#include "services/ads/AdsAnimationButton.h"
#include "services/ads/DoubleMoneyManager.h"
#include "services/ads/RewardedPlacement.h"

void OfferContinueX2Popup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<OfferContinueX2Popup>(
      TemplatePath, {860, 620}, [](OfferContinueX2Popup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "offerContinueX2Title", {0, 210}, {800, 100}, 54);
        PopupTemplates::AddText(window, "offerContinueX2Text", {0, 60}, {780, 200}, 42);
        // Both buttons share this handle and do nothing once the popup is gone.
        engine::Handle<OfferContinueX2Popup> self(&popup);
        engine::Button* video = PopupTemplates::AddButton(window, "offerContinueX2Button", {-180, -190}, [self] {
          if (self) self->BuyDoubleCoins();
        });
        video->game_object()->set_name("Video");
        video->game_object()->add_component<AdsAnimationButton>();
        engine::Button* no = PopupTemplates::AddButton(window, "cancel", {180, -190}, [self] {
          if (self) self->Close();
        });
        no->game_object()->set_name("No");
      });
}

void OfferContinueX2Popup::BuyDoubleCoins() {
  if (PlayerData::DataVideoAds) PlayerData::DataVideoAds->CheckSizeOfAray(typeAdWarning);
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.hasQuota = false;
  engine::Handle<OfferContinueX2Popup> self(this);
  // The grant runs later, through a handle, so it takes effect only while this popup still exists.
  placement.grant = [self] {
    if (self) self->Completed();
  };
  placement.Press();
}

void OfferContinueX2Popup::Completed() {
  // Opens the confirming popup before this one closes.
  DoubleMoneyManager::GrantDoubleCoins();
  Close();
}
