#pragma once

#include <string>
#include <vector>

#include "AnalyticsFakes.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "services/QorvexaPlugin.h"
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
    Analytics::SetProductAnalytics(&sdk);
    Analytics::SetSocialPurchaseLog(&purchaseLog);
    AttributionController::SetSdk(&attribution);
    QorvexaPlugin::SetNativeSendEvent(
        [this](const std::vector<std::string>& values) { pluginEvents.push_back(values); });
  }

  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic->GetData(); }
  static PlanetProgressDataWrapper& Progress(int32_t planet) {
    return *PlayerData::DataPlanets->GetPlanet(planet)->PlanetProgressData;
  }

  RecordingAnalytics sdk;
  RecordingAttribution attribution;
  RecordingPurchaseLog purchaseLog;
  std::vector<std::vector<std::string>> pluginEvents;
};

}  // namespace analyticstest
