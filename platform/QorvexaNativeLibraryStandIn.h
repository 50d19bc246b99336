#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/INativeAdsLibrary.h"

namespace platform {

// The stand-in of the maker's native ads library. Its interstitial is a house ad over the game (its close comes
// after 3 s; headless it closes then by itself) whose close sends "MessageHandler" "ad_closed" to the plugin's
// object; its native button comes back through "ButtonReceiver"; its events are lines of sink "plugin" in
// events.jsonl (a purchase's receipt only as a short fingerprint).
class QorvexaNativeLibraryStandIn : public INativeAdsLibrary, public INativeAdsObject {
 public:
  static QorvexaNativeLibraryStandIn& instance();

  void setDebugMode(bool debug) override { debugMode = debug; }
  std::shared_ptr<INativeAdsObject> init(bool showOnStart, const std::string& token) override;

  bool isAdReady() override;
  void ShowAd() override;
  void LoadButton() override;
  void RunButtonAction() override;
  void setPersonalizedAds(bool enabled) override { personalizedAds = enabled; }
  void SendEvent(const std::vector<std::string>& values) override;

  int HouseAdsShown() const { return houseAdsShown; }
  int ButtonActionsRun() const { return buttonActionsRun; }
  bool PersonalizedAds() const { return personalizedAds; }

 private:
  QorvexaNativeLibraryStandIn() = default;

  bool debugMode = false;
  bool personalizedAds = false;
  int houseAdsShown = 0;
  int buttonActionsRun = 0;
};

}  // namespace platform
