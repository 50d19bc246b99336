#pragma once

#include <string>
#include <vector>

#include "AnalyticsFakes.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "services/QorvexaLocator.h"
#include "services/ads/QorvexaAds.h"
#include "services/analytics/AnaliticsSettings.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AttributionController.h"

namespace analyticstest {

// A fresh player's data on a synchronised clock, with recording SDKs in place of the stand-ins.
class AnalyticsTest : public gametest::GameTest {
 protected:
  static constexpr double Day0 = 1'700'000'000;

  AnalyticsTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    SetNow(Day0);
    // The ads plugin is there from the loading scene on, as in the game: it started the analytics already.
    QorvexaAds::SetLibrary(&nativeAds);
    QorvexaLocator::getPlugin();
    Analytics::SetProductAnalytics(&sdk);
    Analytics::SetSocialPurchaseLog(&purchaseLog);
    AttributionController::SetSdk(&attribution);
  }

  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic->GetData(); }
  static PlanetProgressDataWrapper& Progress(int32_t planet) {
    return *PlayerData::DataPlanets->GetPlanet(planet)->PlanetProgressData;
  }

  RecordingAnalytics sdk;
  RecordingAttribution attribution;
  RecordingPurchaseLog purchaseLog;
  // The native ads library, keeping the plugin's events.
  class RecordingNativeAds : public INativeAdsLibrary, public INativeAdsObject {
   public:
    explicit RecordingNativeAds(std::vector<std::vector<std::string>>& events) : events(events) {}
    void setDebugMode(bool) override {}
    std::shared_ptr<INativeAdsObject> init(bool, const std::string&) override {
      return std::shared_ptr<INativeAdsObject>(std::shared_ptr<INativeAdsObject>{}, this);
    }
    bool isAdReady() override { return false; }
    void ShowAd() override {}
    void LoadButton() override {}
    void RunButtonAction() override {}
    void setPersonalizedAds(bool) override {}
    void SendEvent(const std::vector<std::string>& values) override { events.push_back(values); }

   private:
    std::vector<std::vector<std::string>>& events;
  };

  std::vector<std::vector<std::string>> pluginEvents;
  RecordingNativeAds nativeAds{pluginEvents};
};

}  // namespace analyticstest
