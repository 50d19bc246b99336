/*
 * Offers a tap boost for a video and starts its timers once the video is rewarded. start sets the
 * buttons by ad availability, WatchAds plays the video, and its two callbacks lead to Reward,
 * which closes the popup, or to RewardVideoClosed, which checks the buttons again.
 */
#include "events/world/widgets/X2ClickPopup.h"

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "economy/sinks/VideoOfferButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "events/world/popups/EventPopupParts.h"

void X2ClickPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<X2ClickPopup>(
      TemplatePath, {820, 760}, [](X2ClickPopup& popup, engine::RectTransform& window) {
        using namespace EventPopupParts;
        engine::Handle<X2ClickPopup> self(&popup);
        PopupTemplates::AddText(window, "RaptorsEvent.X2ClickPopup.Title", {0, 280}, {760, 100}, 52);
        PopupTemplates::AddPicture(window, "Amber", {-120, 110}, {150, 150}, "ui/currency/amber");
        Label(*Place(window, "X4", {90, 110}, {220, 150}), 96)->set_text("x4");
        PopupTemplates::AddText(window, "RaptorsEvent.X2ClickPopup.Message", {0, -50}, {740, 130}, 38);
        VideoOfferButtons::Buttons buttons = VideoOfferButtons::Build(window, {0, -230}, [self] {
          if (self) self->WatchAds();
        });
        popup.videoAdsButton = buttons.video;
        popup.waitAdsButton = buttons.wait;
        PopupTemplates::AddClose(popup, window, {360, 330});
      });
}

void X2ClickPopup::start() { CheckAds(); }

void X2ClickPopup::CheckAds() { VideoOfferButtons::Check({videoAdsButton, waitAdsButton}); }

void X2ClickPopup::WatchAds() {
  // The video outlasts this call, so its callbacks check a handle in case the popup has gone
  // meanwhile.
  engine::Handle<X2ClickPopup> self(this);
  VideoOfferButtons::Play(
      typeAdWarning, false,
      [self] {
        if (self) self->Reward();
      },
      [self] {
        if (self) self->RewardVideoClosed();
      });
}

void X2ClickPopup::Reward() {
  ITimeController& time = TimeController::Instance();
  // An old timer is replaced, not extended: with 30 s left, the new boost still lasts 90 s, not
  // 120.
  if (auto boost = time.GetTimer(TypeTimer::EventX2Click)) time.DestroyTimer(boost);
  time.CreateTimer(TypeTimer::EventX2Click, BoostSeconds);
  if (auto pause = time.GetTimer(TypeTimer::EventX2ClickDelay)) time.DestroyTimer(pause);
  // Both timers start now, so the pause has to include the boost. It lasts 150 to 210 s in all,
  // which leaves 60 to 120 s after the boost ends.
  time.CreateTimer(TypeTimer::EventX2ClickDelay,
                   BoostSeconds + engine::Random::instance().range(ExtraPauseMin, ExtraPauseMax));
  Close();
}

void X2ClickPopup::RewardVideoClosed() {
  PlayerData::IsRewardShowing = false;
  CheckAds();
}
