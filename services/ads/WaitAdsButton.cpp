/*
 * Polls for a rewarded video in one routine while another runs the dots of the wait text.
 * Disabling the widget stops both and clears their handles.
 */
#include "services/ads/WaitAdsButton.h"

#include "engine/core/GameObject.h"
#include "kit/Localizator.h"
#include "services/QorvexaLocator.h"

bool WaitAdsButton::IsAdsLoaded() const {
  IQorvexa* plugin = QorvexaLocator::getPlugin();
  return plugin && plugin->IsRewardedVideoLoaded();
}

void WaitAdsButton::StartCheckAds() {
  game_object()->set_active(true);
  if (checking) stop_routine(checking);
  checking = start_routine(CheckAds());
}

engine::Routine WaitAdsButton::CheckAds() {
  for (;;) {
    // The wait comes before the test, so even a video that is already loaded is reported after 0.5
    // s at the earliest.
    co_await engine::WaitForSeconds{0.5f};
    if (!IsAdsLoaded()) continue;
    // The event is emptied before its listeners run from the copy, so one that subscribes again
    // during the call is kept.
    engine::Event<> loaded = OnAdsLoadedEvent;
    OnAdsLoadedEvent.clear();
    loaded.invoke();
    checking = {};
    game_object()->set_active(false);
    co_return;
  }
}

void WaitAdsButton::on_enable() {
  waitTextString = Localizator::Translate(waitTextKey, CaseType::Capitalize);
  if (waitText) waitText->set_text(waitTextString + ".");
  if (showPointAnimation) points = start_routine(AnimatePoints());
}

engine::Routine WaitAdsButton::AnimatePoints() {
  static const char* const states[] = {".", "..", "..."};
  // The index runs 0, 1, 2, 0, which shows one, two, three and again one dot.
  for (int i = 0;; i = (i + 1) % 3) {
    if (waitText) waitText->set_text(waitTextString + states[i]);
    co_await engine::WaitForSeconds{speed};
  }
}

void WaitAdsButton::on_disable() {
  stop_all_routines();
  checking = {};
  points = {};
}
