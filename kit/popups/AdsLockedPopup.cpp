/*
 * Shows a live countdown to the next available video for one ad type and closes the popup when the
 * wait reaches zero. The template builds an empty text element, and update fills it with the time
 * left on each run.
 */
#include "kit/popups/AdsLockedPopup.h"

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

void AdsLockedPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<AdsLockedPopup>(
      TemplatePath, {800, 560}, [](AdsLockedPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "adsLocked", {0, 150}, {740, 180}, 48);
        engine::Text* wait = PlainWidgets::Text(window, "Description", "", {0, 0}, {740, 100}, 60);
        wait->color = PopupTemplates::InkColor;
        popup.descriptionText = engine::Handle<engine::Text>(wait);
        PopupTemplates::AddOk(popup, window, {0, -170});
      });
}

void AdsLockedPopup::update() {
  PlayerVideoAdsDataWrapper* ads = PlayerData::DataVideoAds.get();
  if (!ads || closing) return;
  const double left = ads->GetTimeLeft(adType);
  if (descriptionText) descriptionText->set_text(GameHelper::GetTimeStringLikeTimer(left, true, true));
  if (left > 0) return;
  // Set before Close, because update can run again during the closing animation and would
  // otherwise restart it.
  closing = true;
  Close();
}
