#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// Reads the analytics key list at start-up, decides once per install whether this install may send product
// analytics, keeps the first analytics key it met and starts the SDK. On the ads plugin's object, once per
// process.
class AnalyticsSdkLoader : public engine::Component {
  ENGINE_COMPONENT(AnalyticsSdkLoader, "AnalyticsScripts.AnalyticsSdkLoader")

 public:
  // The stored permission's and key's names and the key list's key line come from the SDK's name.
  static constexpr const char* SdkName = "ProductAnalytics";
  static constexpr const char* PossibilitySendKey = "ProductAnalyticsPossibilitySend";
  static constexpr const char* AnalyticsKeyKey = "ProductAnalyticsKey";
  static constexpr const char* KeyListLine = "productanalytics_v1.1";
  static constexpr const char* TestDeviceLine = "testDevice";
  static constexpr const char* BannerLine = "banner";

  static AnalyticsSdkLoader* Current() { return current.get(); }

  // Seconds of frame time left for the download.
  float timeToLoad = 6;
  std::map<std::string, std::string, std::less<>> analyticsData;
  std::vector<std::string> testDevices;
  std::string actualAnalyticsId;

  void awake() override;
  void on_destroy() override;

  // Lines at LF, CR removed, exactly two non-empty fields; the first line of a key counts, "testDevice" adds.
  void ParseKeyList(std::string_view text);
  // An integer the way the key list writes one: digits with an optional sign, blanks around.
  static std::optional<int32_t> ParseInteger(std::string_view text);

  void InitAnalytics();
  void OnPlayerDataInited();
  void ContinueInitingAnalytics();

 private:
  engine::Routine LoadingRoutine();
  engine::Routine AllowAfterAFrame();

  static inline engine::Handle<AnalyticsSdkLoader> current;
  bool subscribed = false;
};
