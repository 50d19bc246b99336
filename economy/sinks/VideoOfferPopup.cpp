/*
 * Runs the shared course of a video offer, from the buttons to the prize. The static helpers build
 * the regions and record their handles, VideoCheck chooses the button to show, and ShowVA plays
 * the video with GivePrize and VideoClosed as its callbacks. The rewarded flag, which the derived
 * popup sets, ends both checking and playing.
 */
#include "economy/sinks/VideoOfferPopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "economy/sinks/VideoOfferButtons.h"
#include "kit/popups/PopupTemplates.h"

engine::RectTransform* VideoOfferPopup::AddRegion(engine::RectTransform& window, const char* name) {
  return VideoOfferButtons::Region(window, name);
}

void VideoOfferPopup::AddOfferButtons(VideoOfferPopup& popup, engine::RectTransform& offer, float y) {
  // The button callbacks hold this handle, so they do nothing once the popup is destroyed.
  engine::Handle<VideoOfferPopup> self(&popup);
  VideoOfferButtons::Buttons buttons = VideoOfferButtons::Build(offer, {-170, y}, [self] {
    if (self) self->ShowVA();
  });
  popup.videoAdsButton = buttons.video;
  popup.waitAdsButton = buttons.wait;
  PopupTemplates::AddButton(
      offer, "close", {170, y},
      [self] {
        if (self) self->Cancel();
      },
      PopupTemplates::NoButtonArt)
      ->game_object()
      ->set_name("No");
  popup.mainRegion = offer.game_object()->handle();
}

void VideoOfferPopup::AddResultOk(VideoOfferPopup& popup, engine::RectTransform& result, float y,
                                  std::function<void()> ok) {
  PopupTemplates::AddButton(result, "ok", {0, y}, std::move(ok))->game_object()->set_name("Ok");
  result.game_object()->set_active(false);
  popup.rewardRegion = result.game_object()->handle();
}

void VideoOfferPopup::VideoCheck() {
  if (!rewarded) VideoOfferButtons::Check({videoAdsButton, waitAdsButton});
}

void VideoOfferPopup::ShowVA() {
  if (rewarded) return;
  engine::Handle<VideoOfferPopup> self(this);
  VideoOfferButtons::Play(
      Placement(), SavesToCloud(),
      [self] {
        if (self) self->GivePrize();
      },
      [self] {
        if (self) self->VideoClosed();
      });
}

void VideoOfferPopup::VideoClosed() {
  // Play refuses to start while this flag is set, so it is cleared before the buttons are checked
  // for another try.
  PlayerData::IsRewardShowing = false;
  VideoCheck();
}

void VideoOfferPopup::Cancel() {
  VideoClosed();
  Close();
}

void VideoOfferPopup::ShowResult() {
  if (rewardRegion) rewardRegion->set_active(true);
  // Both video buttons live in this region, so they disappear with it.
  if (mainRegion) mainRegion->set_active(false);
}
