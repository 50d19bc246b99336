/*
 * Answers the native ads interfaces with local pieces: LocalAdOverlay draws the interstitial, and
 * the ad's close and the native button go back to the game as messages posted to the QorvexaAds
 * object through MainThreadQueue. One static object plays both the library and the ads object that
 * init hands out, so its counters and flags cover the whole run.
 */
#include "platform/QorvexaNativeLibraryStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/HouseButtonPicture.h"
#include "platform/LocalAdOverlay.h"
#include "platform/LocalMediationSdk.h"
#include "platform/PluginEventsStandIn.h"
#include "services/ads/QorvexaAds.h"

namespace platform {

QorvexaNativeLibraryStandIn& QorvexaNativeLibraryStandIn::instance() {
  // ProcessState: counters and flags a test reads as changes; the library object lives for the run.
  static QorvexaNativeLibraryStandIn library;
  return library;
}

// The log tells only whether the token is empty, never its text. The returned pointer owns
// nothing: its use count is 0 while get() gives this object.
std::shared_ptr<INativeAdsObject> QorvexaNativeLibraryStandIn::init(bool showOnStart, const std::string& token) {
  engine::Log::infof("QorvexaNative: started{}{}", token.empty() ? " without a key" : "",
                     showOnStart ? ", an ad at start" : "");
  // The object is this stand-in for the whole run; the shared pointer must not delete it.
  return std::shared_ptr<INativeAdsObject>(std::shared_ptr<INativeAdsObject>{}, this);
}

// The same condition ShowAd checks first: a call while an overlay is open counts no ad and posts
// no "ad_closed".
bool QorvexaNativeLibraryStandIn::isAdReady() { return !LocalAdOverlay::IsOpen(); }

void QorvexaNativeLibraryStandIn::ShowAd() {
  if (LocalAdOverlay::IsOpen()) return;
  ++houseAdsShown;
  engine::Log::info("ADS: house interstitial");
  LocalAdOverlay::Options options;
  options.title = "More games by the makers";
  options.hint = "The game goes on after the ad";
  options.closeAfter = LocalMediationSdk::InterstitialCloseAfter;
  // With no viewer nobody can press the close, so the ad closes itself after the same delay that
  // otherwise brings the close.
  if (!LocalMediationSdk::ViewerPresent()) options.autoCloseAfter = LocalMediationSdk::InterstitialCloseAfter;
  options.onClosed = [] {
    engine::MainThreadQueue::instance().post_message(QorvexaAds::GAME_OBJECT_NAME, "MessageHandler", "ad_closed");
  };
  LocalAdOverlay::Open(std::move(options));
}

void QorvexaNativeLibraryStandIn::LoadButton() {
  const nlohmann::json button = {{"text", "More idle games"}, {"image", HouseButtonPicture}};
  engine::MainThreadQueue::instance().post_message(QorvexaAds::GAME_OBJECT_NAME, "ButtonReceiver", button.dump());
}

void QorvexaNativeLibraryStandIn::RunButtonAction() {
  ++buttonActionsRun;
  engine::Log::info("QorvexaNative: the house ad's page would open");
}

void QorvexaNativeLibraryStandIn::SendEvent(const std::vector<std::string>& values) {
  PluginEventsStandIn::SendEvent(values);
}

}  // namespace platform
