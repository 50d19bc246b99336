/*
 * Keeps a video button's look in step with its placement's availability. update binds to the
 * player's video data, calls Refresh when the availability flips, and while waiting writes the
 * countdown and asks the data to recharge once the time left is below zero.
 */
#include "economy/sinks/VideoAdButton.h"

#include "core/PlayerData.h"
#include "kit/GameHelper.h"

std::string VideoAdButton::TimerString(double seconds) {
  // Exactly 3600 seconds still takes the minutes form; the hour form starts above it.
  return seconds > HourFormAbove ? GameHelper::GetTimeStringLikeTimer(seconds, false, true)
                                 : GameHelper::GetTimeStringMinutesSeconds(seconds, true);
}

void VideoAdButton::Initialize() {
  model = PlayerData::DataVideoAds.get();
  Refresh();
}

void VideoAdButton::Refresh() {
  if (!model) return;
  isAvailable = model->IsAdAvailable(videoAdType);
  if (activeRegion) activeRegion->set_active(isAvailable);
  if (inactiveRegion) inactiveRegion->set_active(!isAvailable);
  const std::size_t state = isAvailable ? 0 : 1;
  // With fewer than two sprites the waiting state keeps the current picture.
  if (buttonImage && stateSprites.size() > state) buttonImage->sprite = stateSprites[state];
}

void VideoAdButton::update() {
  // The wrapper may come after the button (a new save): it is taken once it is there.
  if (model != PlayerData::DataVideoAds.get() || !model) Initialize();
  if (!model) return;
  if (model->IsAdAvailable(videoAdType) != isAvailable) Refresh();
  if (isAvailable) return;
  const double left = model->GetTimeLeft(videoAdType);
  if (timerText) timerText->set_text(TimerString(left));
  if (left < 0) model->RechargeTimer(videoAdType);
}
