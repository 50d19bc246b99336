/*
 * Decides from the "adsOutcome" setting what a requested ad does: refused, settled at once, or put
 * on the overlay. The setting is read anew for each question, so a change takes effect at the next
 * call. Both public show methods go through Show, and LocalAdOverlay::IsOpen keeps a second ad
 * from starting over the first.
 */
#include "platform/LocalAdNetwork.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "platform/LocalAdOverlay.h"

namespace platform {

LocalAdNetwork& LocalAdNetwork::instance() {
  // ProcessState: counters only; a test that reads them looks at their change.
  static LocalAdNetwork network;
  return network;
}

std::string LocalAdNetwork::Outcome() { return engine::Config::instance().get_string("adsOutcome", "show"); }

bool LocalAdNetwork::IsInterstitialReady() const { return Outcome() != "none" && !LocalAdOverlay::IsOpen(); }

bool LocalAdNetwork::IsRewardedReady() const { return Outcome() != "none" && !LocalAdOverlay::IsOpen(); }

bool LocalAdNetwork::IsShowing() const { return LocalAdOverlay::IsOpen(); }

bool LocalAdNetwork::ShowInterstitial(std::function<void()> onClosed) {
  return Show(false, nullptr, std::move(onClosed));
}

bool LocalAdNetwork::ShowRewarded(std::function<void()> onRewarded, std::function<void()> onClosed) {
  return Show(true, std::move(onRewarded), std::move(onClosed));
}

bool LocalAdNetwork::Show(bool rewarded, std::function<void()> onRewarded, std::function<void()> onClosed) {
  const std::string outcome = Outcome();
  // A refusal counts nothing and runs neither callback; the caller learns of it from the false.
  if (outcome == "none" || LocalAdOverlay::IsOpen()) return false;
  ++(rewarded ? rewardedShown : interstitialsShown);
  engine::Log::infof("ADS: {}", rewarded ? "rewarded video" : "interstitial");
  // These outcomes run the callbacks before Show returns, the reward ahead of the close; "close",
  // or an interstitial, skips the reward.
  if (outcome == "watch" || outcome == "close") {
    if (outcome == "watch" && rewarded && onRewarded) onRewarded();
    if (onClosed) onClosed();
    return true;
  }
  if (outcome != "show") engine::Log::warning("ADS: unknown \"adsOutcome\"; the ad is shown");
  const float seconds = engine::Config::instance().get_float("adsSeconds", 5);
  LocalAdOverlay::Open(rewarded, seconds, std::move(onRewarded), std::move(onClosed));
  return true;
}

}  // namespace platform
