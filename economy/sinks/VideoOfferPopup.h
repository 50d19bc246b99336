#pragma once

#include <functional>

#include "core/data/TypeAdWarning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/BasePopup.h"
#include "services/ads/WaitAdsButton.h"

// A popup that gives a prize for a rewarded video (the reward chests' offers, the creature upgrade's): the offer
// region with the video button, the waiting button in its place until a video is loaded and a close button, and
// the result region the prize shows in once the video was watched to the end.
class VideoOfferPopup : public BasePopup {
 public:
  engine::Handle<engine::GameObject> mainRegion;
  engine::Handle<engine::GameObject> videoAdsButton;
  engine::Handle<WaitAdsButton> waitAdsButton;
  engine::Handle<engine::GameObject> rewardRegion;
  engine::Handle<engine::ui::Image> rewardImage;

  // The video button: no quota and no first-time warning; watched to the end, it gives the prize.
  void ShowVA();
  // The offer's close button.
  void Cancel();
  bool IsRewarded() const { return rewarded; }

  void start() override { VideoCheck(); }

 protected:
  void Initializing() override { VideoCheck(); }
  void OnPressYes() override {}
  void OnPressNo() override {}

  // The video's placement, and whether its record is saved to the cloud as well.
  virtual TypeAdWarning Placement() const = 0;
  virtual bool SavesToCloud() const { return false; }
  // The prize, once a video was watched to the end; it sets `rewarded` once given.
  virtual void GivePrize() = 0;

  // "MainRegion" or "RewardRegion", stretched over the window.
  static engine::RectTransform* AddRegion(engine::RectTransform& window, const char* name);
  // The offer's video button and its red close button, side by side at height `y`.
  static void AddOfferButtons(VideoOfferPopup& popup, engine::RectTransform& offer, float y);
  // The result's OK at height `y`, running `ok`; the result region is hidden until the prize is given.
  static void AddResultOk(VideoOfferPopup& popup, engine::RectTransform& result, float y, std::function<void()> ok);

  // A loaded video shows the video button, else the waiting button stands in for it; nothing once rewarded.
  void VideoCheck();
  void VideoClosed();
  // The offer gives way to the result.
  void ShowResult();

  bool rewarded = false;
};
